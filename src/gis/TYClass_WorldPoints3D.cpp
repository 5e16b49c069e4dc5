/*
 * Fills lists of world points from text and writes them back as text. Two line forms are read:
 * ungenerate files with a leading field before the coordinates, and plain blank-separated lines of
 * coordinates. Both readers accept a line only if PointNumber takes all three coordinates, skip
 * other lines silently and store through AddPoint. Loading a file replaces the list, while
 * AddFromASCII extends it.
 */
#include "gis/TYClass_WorldPoints3D.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_WorldPoint3D)
QUARVO_ITEMS_IMPL(TYClass_WorldPoint3D)
QUARVO_CLASS_IMPL(TYClass_WorldPoints3D)
QUARVO_ITEMS_IMPL(TYClass_WorldPoints3D)

namespace {

// The blank-separated fields of a section's own point lines, with "D"
// exponents read as "E".
QStringList BlankFields(QString Line)
{
    // QLocale knows no "D" exponent: "3.5D6" has to become "3.5E6" to be read as 3500000.
    Line.replace(QLatin1Char('D'), QLatin1Char('E'));
    Line.replace(QLatin1Char('d'), QLatin1Char('e'));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return Line.split(blanks, Qt::SkipEmptyParts);
}

// A coordinate in the C locale; not a number, infinity and NaN are none.
bool PointNumber(const QString& Field, double& Value)
{
    bool ok = false;
    Value = QLocale::c().toDouble(Field, &ok);
    // Text such as "inf" or "nan" can convert successfully, so the finite test is needed as well.
    return ok && std::isfinite(Value);
}

}  // namespace

void TYClass_WorldPoint3D::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_WorldPoints3D::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_WorldPoints3D::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that this value stands: a list may be empty.
    CollectionOptions.MinItemCount = 0;
}

TYClass_WorldPoint3D* TYClass_WorldPoints3D::AddPoint(double X, double Y, double Z)
{
    TYClass_WorldPoint3D* point = AddClassToCollection<TYClass_WorldPoint3D>();
    point->SetX(X);
    point->SetY(Y);
    point->SetZ(Z);
    return point;
}

void TYClass_WorldPoints3D::LoadFromUngenerateTin(const QString& FileName, TYLU_UngResult& Result)
{
    // Emptied before the file is opened, so a file that cannot be opened raises 1686 and leaves an
    // empty list and a fresh Result.
    FreeAll();
    Result = TYLU_UngResult();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw EQuarvoError::CreateResFmt(1686, {FileName});
    IQuarvoActionWindow* progress = QuarvoActionWindow();
    bool cancelled = false;
    while (!file.atEnd()) {
        // The text is numbers only: Latin-1 reads any byte.
        const QString line = QString::fromLatin1(file.readLine());
        if (progress) {
            progress->IncProgressPosition();
            if (progress->CancelFlag()) {
                cancelled = true;
                break;
            }
        }
        // Beyond the limit, lines are still read but add no point, so progress and cancelling keep
        // working to the end of the file.
        if (Result.PntC >= MaxFilePoints) {
            Result.OverMaxPP = true;
            continue;
        }
        const QStringList fields = UngenerateFields(line);
        double x = 0, y = 0, z = 0;
        // Field 0 is not read; the coordinates are fields 1 to 3. A line with too few fields, such
        // as a closing "END", is passed over.
        if (fields.size() < 4 || !PointNumber(fields[1], x) || !PointNumber(fields[2], y) ||
            !PointNumber(fields[3], z))
            continue;
        // Only accepted points reach the bounds and the count, so both describe the points stored
        // below.
        Result.MinX = std::min(Result.MinX, x);
        Result.MaxX = std::max(Result.MaxX, x);
        Result.MinY = std::min(Result.MinY, y);
        Result.MaxY = std::max(Result.MaxY, y);
        ++Result.PntC;
        AddPoint(x, y, z);
    }
    // Cancelling gives an empty list rather than the part read so far.
    if (cancelled) FreeAll();
}

void TYClass_WorldPoints3D::SaveToUngenerateTin(QStringList& Lines, bool WriteIDs) const
{
    // Always "." and five decimals, whatever the user's locale.
    const auto number = [](double Value) { return QString::number(Value, 'f', 5); };
    for (int i = 0; i < Count(); ++i) {
        const TYClass_WorldPoint3D* p = Point(i);
        // IDs start at 1: the first point (1, 2, 3) becomes "1 1.00000 2.00000 3.00000", or the
        // same without the leading "1 ".
        QString line = WriteIDs ? QString::number(i + 1) + QLatin1Char(' ') : QString();
        line += number(p->X()) + QLatin1Char(' ') + number(p->Y()) + QLatin1Char(' ') + number(p->Z());
        Lines.append(line);
    }
    // Written for an empty list too; lines already in Lines stay in front.
    Lines.append(QStringLiteral("END"));
}

void TYClass_WorldPoints3D::AddFromASCII(const QStringList& Lines)
{
    for (const QString& line : Lines) {
        const QStringList fields = BlankFields(line);
        double x = 0, y = 0, z = 0;
        // Further fields after the third are ignored.
        if (fields.size() < 3 || !PointNumber(fields[0], x) || !PointNumber(fields[1], y) ||
            !PointNumber(fields[2], z))
            continue;
        AddPoint(x, y, z);
    }
}
