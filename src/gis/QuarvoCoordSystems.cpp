/*
 * Reads geometry texts into a tree of nodes, converts the tree in place and writes it back, and
 * looks up coordinate systems through the installed services. CoordConvertGeometry runs the whole
 * path, while WKTPointToPointF stops after reading and takes the pair from the tree. The reader
 * checks the grammar first and then compares the nesting with what the type calls for, so later
 * steps can index a tuple's first two numbers without testing. Numbers are written with a point,
 * because the comma separates coordinates.
 */
#include "gis/QuarvoCoordSystems.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QLocale>

#include <cmath>
#include <vector>

namespace {

// One node of a geometry text: a coordinate tuple or a list of nodes.
struct TWKTNode {
    std::vector<double> Tuple;  // empty for a list
    std::vector<TWKTNode> Items;
    bool IsList = false;
};

class TWKTReader {
public:
    // A reader serves one text and one Read call, as FPos only moves forward.
    explicit TWKTReader(const QString& AText) : FText(AText) {}

    // On false the output arguments may be partly filled, so callers use them only after true.
    // With AEmpty set, ARoot has no items.
    bool Read(QString& AType, QString& ADimension, bool& AEmpty, TWKTNode& ARoot)
    {
        SkipBlanks();
        AType = Word().toUpper();
        static const QStringList types = {QStringLiteral("POINT"),      QStringLiteral("MULTIPOINT"),
                                          QStringLiteral("LINESTRING"), QStringLiteral("MULTILINESTRING"),
                                          QStringLiteral("POLYGON"),    QStringLiteral("MULTIPOLYGON")};
        // Word takes letters only and the whole word must match, so "POINT Z(1 2 3)" passes this
        // test and "POINTZ(1 2 3)" does not.
        if (!types.contains(AType)) return false;
        SkipBlanks();
        ADimension.clear();
        AEmpty = false;
        if (Peek().isLetter()) {
            const QString word = Word().toUpper();
            if (word == QLatin1String("EMPTY")) {
                AEmpty = true;
                return AtEnd();
            }
            if (word != QLatin1String("Z") && word != QLatin1String("M") && word != QLatin1String("ZM"))
                return false;
            ADimension = word;
            SkipBlanks();
            // Handles an EMPTY after the dimension, as in "POINT Z EMPTY"; any other second word
            // fails.
            if (Peek().isLetter()) {
                AEmpty = Word().toUpper() == QLatin1String("EMPTY");
                return AEmpty && AtEnd();
            }
        }
        if (!List(ARoot, 0)) return false;
        return AtEnd() && Depth(ARoot) == ExpectedDepth(AType, ARoot);
    }

private:
    // A tuple counts 0 and a list one more than its items: "(1 2,3 4)" gives 1 and "((1 2),(3 4))"
    // gives 2. A list without items gives -1.
    static int Depth(const TWKTNode& ANode)
    {
        if (!ANode.IsList) return 0;
        int depth = -1;
        for (const TWKTNode& item : ANode.Items) {
            const int d = Depth(item);
            if (depth >= 0 && d != depth) return -1;  // mixed nesting
            depth = d;
        }
        return depth < 0 ? -1 : depth + 1;
    }
    static int ExpectedDepth(const QString& AType, const TWKTNode& ARoot)
    {
        // Depth never returns -2, so a point with two tuples, such as "POINT(1 2, 3 4)", cannot
        // match.
        if (AType == QLatin1String("POINT")) return ARoot.Items.size() == 1 ? 1 : -2;
        if (AType == QLatin1String("LINESTRING")) return 1;
        // "MULTIPOINT(1 2, 3 4)" and "MULTIPOINT((1 2), (3 4))" alike
        if (AType == QLatin1String("MULTIPOINT")) return Depth(ARoot) == 2 ? 2 : 1;
        if (AType == QLatin1String("POLYGON") || AType == QLatin1String("MULTILINESTRING")) return 2;
        return 3;
    }
    bool List(TWKTNode& ANode, int ALevel)
    {
        // The limit bounds the recursion for a text of nothing but brackets. MULTIPOLYGON, the
        // deepest type, uses levels 0 to 2.
        if (ALevel > 3 || Peek() != QLatin1Char('(')) return false;
        ++FPos;
        ANode.IsList = true;
        for (;;) {
            SkipBlanks();
            TWKTNode item;
            if (Peek() == QLatin1Char('(')) {
                if (!List(item, ALevel + 1)) return false;
            } else if (!Tuple(item)) {
                // A list needs a tuple or a list after each bracket and comma, so "()" and "(1
                // 2,)" both fail here.
                return false;
            }
            ANode.Items.push_back(std::move(item));
            SkipBlanks();
            if (Peek() == QLatin1Char(',')) {
                ++FPos;
                continue;
            }
            if (Peek() != QLatin1Char(')')) return false;
            ++FPos;
            SkipBlanks();
            return true;
        }
    }
    bool Tuple(TWKTNode& ANode)
    {
        // Reads up to five numbers although four is the most allowed: the fifth is what makes "1 2
        // 3 4 5" fail the size test below instead of leaving a rest.
        while (ANode.Tuple.size() < 5) {
            SkipBlanks();
            const qsizetype start = FPos;
            while (FPos < FText.size() &&
                   (FText[FPos].isDigit() || QStringLiteral("+-.eE").contains(FText[FPos])))
                ++FPos;
            if (FPos == start) break;
            bool ok = false;
            // The run is gathered loosely and judged here, so "1-2" is taken as one piece and
            // refused. The C locale keeps the result independent of the user's settings.
            const double value = QLocale::c().toDouble(FText.mid(start, FPos - start), &ok);
            if (!ok || !std::isfinite(value)) return false;
            ANode.Tuple.push_back(value);
        }
        return ANode.Tuple.size() >= 2 && ANode.Tuple.size() <= 4;
    }
    QString Word()
    {
        const qsizetype start = FPos;
        while (FPos < FText.size() && FText[FPos].isLetter())
            ++FPos;
        return FText.mid(start, FPos - start);
    }
    // Past the end this gives a null character, which is no letter, bracket or comma, so callers
    // need no bounds test of their own.
    QChar Peek() const { return FPos < FText.size() ? FText[FPos] : QChar(); }
    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return FPos == FText.size();
    }

    // Held by reference, so the text must outlive the reader.
    const QString& FText;
    qsizetype FPos = 0;
};

// Changes the first two numbers of each tuple in place; a Z or M behind them stays as read.
void ConvertNode(TWKTNode& ANode, const IQuarvoEditCoordinateServices& AServices, int AFrom, int ATo)
{
    if (!ANode.IsList) {
        AServices.ConvertCoordinate2D(AFrom, ATo, ANode.Tuple[0], ANode.Tuple[1]);
        return;
    }
    for (TWKTNode& item : ANode.Items)
        ConvertNode(item, AServices, AFrom, ATo);
}

// Joins a tuple with blanks and a list with commas inside brackets, so two tuples in a list become
// "(1 2,3 4)".
QString WriteNode(const TWKTNode& ANode)
{
    QStringList parts;
    if (!ANode.IsList) {
        for (double value : ANode.Tuple)
            parts << FloatToStrGeneralPoint(value).replace(QLatin1Char(','), QLatin1Char('.'));
        return parts.join(QLatin1Char(' '));
    }
    for (const TWKTNode& item : ANode.Items)
        parts << WriteNode(item);
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

std::optional<TQuarvoCoordSystem> FindCoordSystemByEPSG(int AEPSG)
{
    // Answered before the services are asked for, so a code of 0 gives none even when no services
    // are installed.
    if (AEPSG <= 0) return std::nullopt;
    const IQuarvoEditCoordinateServices& services = RequiredQuarvoEditCoordinateServices();
    TQuarvoCoordSystem system;
    system.EPSG = AEPSG;
    TQuarvoCoordSystemExtent extent;
    if (!services.FindCoordSystemByEPSG(AEPSG, extent)) {
        system.Unknown = true;
        system.Name = GetResStringFmt(20991, {QString::number(AEPSG)});
        if (system.Name.isEmpty()) system.Name = QStringLiteral("EPSG:%1 ?").arg(AEPSG);
        return system;
    }
    system.Name = services.GetCoordSystemName(AEPSG);
    if (system.Name.isEmpty()) system.Name = QStringLiteral("EPSG:%1").arg(AEPSG);
    // An extent without width or height counts as not given.
    system.HasExtent = extent.MinX != extent.MaxX && extent.MinY != extent.MaxY;
    system.Extent = extent;
    return system;
}

QString CoordConvertGeometry(const QString& AWKT, int AFromEPSG, int AToEPSG)
{
    // This comes before reading, so with nothing to convert even a text that is no geometry passes
    // through.
    if (AFromEPSG <= 0 || AToEPSG <= 0 || AFromEPSG == AToEPSG) return AWKT;
    QString type;
    QString dimension;
    bool empty = false;
    TWKTNode root;
    if (!TWKTReader(AWKT).Read(type, dimension, empty, root))
        throw EQuarvoError::CreateResFmt(20990, {AWKT.left(80)});
    // An empty geometry returns as it was typed, while a converted one is written anew with its
    // type in capitals and without extra blanks.
    if (empty) return AWKT;
    ConvertNode(root, RequiredQuarvoEditCoordinateServices(), AFromEPSG, AToEPSG);
    return type + (dimension.isEmpty() ? QString() : QLatin1Char(' ') + dimension) + WriteNode(root);
}

QString QuarvoPointWKT(double AX, double AY)
{
    if (AX == 0 || AY == 0 || !std::isfinite(AX) || !std::isfinite(AY)) return QString();
    const auto text = [](double v) {
        return FloatToStrGeneralPoint(v).replace(QLatin1Char(','), QLatin1Char('.'));
    };
    return QStringLiteral("POINT(") + text(AX) + QLatin1Char(' ') + text(AY) + QLatin1Char(')');
}

bool WKTPointToPointF(const QString& AWKT, double& AX, double& AY)
{
    QString type;
    QString dimension;
    bool empty = false;
    TWKTNode root;
    // The test for empty must come before the indexing below, as an empty point has no items. A
    // point that passes has exactly one tuple.
    if (!TWKTReader(AWKT).Read(type, dimension, empty, root) || empty || type != QLatin1String("POINT"))
        return false;
    AX = root.Items[0].Tuple[0];
    AY = root.Items[0].Tuple[1];
    return true;
}
