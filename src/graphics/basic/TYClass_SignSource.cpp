/*
 * Turns the textual parameters of sign and symbol drawing commands into draw command points, and
 * does the same for shapes from a legacy collection. For text, a caller looks up the keyword,
 * splits the parameters, checks their number against MinParams and then passes them to
 * AddSignSourcePoints, which reads the vector without testing its length. Legacy shapes skip the
 * text steps and are copied straight into new commands.
 */
#include "graphics/basic/TYClass_SignSource.h"

#include "core/EQuarvoError.h"
#include "core/legacy/SGN_Libraries.h"

namespace {

// A filled form shares the draw type of its outline and differs only in Fill, so Type alone cannot
// tell "Pie" from "FullPie". FindSignSourceCommand returns pointers into this static table, which
// stay valid and must not be freed.
constexpr TSignSourceCommand kSignSourceCommands[] = {
    {"Ellipse", SymEllipse, false, 4},
    {"FullEllipse", SymEllipse, true, 4},
    {"Rectangle", SymRectangle, false, 4},
    {"FullRectangle", SymRectangle, true, 4},
    {"Line", SymLine, false, 4},
    {"PolyLine", SymPoly, false, 4},
    {"FullPolyLine", SymPoly, true, 4},
    {"Arc", SymArc, false, 8},
    {"Chord", SymChord, false, 8},
    {"FullChord", SymChord, true, 8},
    {"Pie", SymPie, false, 8},
    {"FullPie", SymPie, true, 8},
    {"Circle", SymCircle, false, 3},
    {"FullCircle", SymCircle, true, 3},
};

}  // namespace

const TSignSourceCommand* FindSignSourceCommand(const QString& Keyword)
{
    for (const TSignSourceCommand& c : kSignSourceCommands)
        if (Keyword.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

qint32 SignSourceInt(const QString& Text)
{
    bool ok = false;
    const qint32 v = Text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

std::vector<qint32> SignSourceParams(const QString& Text)
{
    std::vector<qint32> p;
    // Empty parts are kept so that later parameters hold their positions: "3,,5" gives 3, 0, 5,
    // and an empty text gives a single 0.
    for (const QString& t : Text.split(u','))
        p.push_back(SignSourceInt(t));
    return p;
}

int SignSourceCheckedCount(const TSignSourceCommand& Command, int ParamCount)
{
    switch (Command.Type) {
    case SymPoly: return ParamCount;
    case SymArc:
    case SymChord:
    case SymPie: return 8;
    case SymCircle: return 2;
    default: return 4;
    }
}

void AddSignSourcePoints(TYClass_BasicDrawCommand& Command, const std::vector<qint32>& P)
{
    TYClass_IntPoints2D* pts = Command.Points();
    switch (Command.CommandType()) {
    case SymPoly:
        // A last value without a partner is dropped: five parameters give two points. Writing i +
        // 1 on the left also keeps an empty vector from wrapping the unsigned size.
        for (size_t i = 0; i + 1 < P.size(); i += 2)
            pts->AddPoint(P[i], P[i + 1]);
        break;
    case SymArc:
    case SymChord:
    case SymPie:
        for (size_t i = 0; i < 8; i += 2)
            pts->AddPoint(P[i], P[i + 1]);
        break;
    case SymCircle:
        pts->AddPoint(P[0], P[1]);
        pts->AddPoint(P[2], P[2]);
        break;
    default:
        pts->AddPoint(P[0], P[1]);
        pts->AddPoint(P[2], P[3]);
        // RotateLine works on the finished line, so it has to follow both AddPoint calls.
        if (Command.CommandType() == SymLine) Command.RotateLine();
        break;
    }
}

void RaiseSignSourceError(quint16 Message, const QString& Line, qint32 LineNo)
{
    throw EQuarvoError::CreateResFmt(Message, {Line, LineNo});
}

void ConvertLegacyDrawCommands(const TColl* Shapes, TYClass_BasicDrawCommands* Target)
{
    if (!Shapes || !Target) return;
    for (qsizetype i = 0; i < Shapes->Count(); ++i) {
        const auto* shape = Shapes->AtAs<TSymBase>(i);
        if (!shape || shape->DrawType > SymCircle || shape->DrawType == SymNull) continue;
        TYClass_BasicDrawCommand* c = Target->AddCommand(TSymDrawType(shape->DrawType));
        TYClass_IntPoints2D* p = c->Points();
        // The class of the shape, not its DrawType, decides which coordinates are read.
        if (const auto* r = dynamic_cast<const TSymCiRect*>(shape)) {
            p->AddPoint(r->X1, r->Y1);
            p->AddPoint(r->X2, r->Y2);
        } else if (const auto* a = dynamic_cast<const TSymArc*>(shape)) {
            p->AddPoint(a->X1, a->Y1);
            p->AddPoint(a->X2, a->Y2);
            p->AddPoint(a->X3, a->Y3);
            p->AddPoint(a->X4, a->Y4);
        } else if (const auto* poly = dynamic_cast<const TSymPoly*>(shape)) {
            for (const TQuarvoPoint& q : poly->PPolP)
                p->AddPoint(q.X, q.Y);
        }
    }
}
