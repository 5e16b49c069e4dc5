/*
 * Turns the clickable rectangles of a page into an HTML image map and, for a static export,
 * collects the pages they link to. GetHTML first stores the finished link of an item in its
 * DynamicREF, then either writes that link or passes the item to a second list, whose
 * CheckAddStaticRef answers with a file name. That second list therefore grows while the first is
 * written, and GetNotExecuted then yields the pages still to be produced.
 */
#include "graphics/document/elements/TYClass_LinkMapItems.h"

#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Scrambler.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/elements/TYClass_YLLink.h"

QUARVO_CLASS_IMPL(TYClass_LinkMapItem)
QUARVO_ITEMS_IMPL(TYClass_LinkMapItem)
QUARVO_CLASS_IMPL(TYClass_LinkMapItems)
QUARVO_ITEMS_IMPL(TYClass_LinkMapItems)

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
// Replaced regardless of case, so an HREFMacro may also spell it $quarvohref$.
const QString kHREFPlaceholder = QStringLiteral("$QUARVOHREF$");

// The value of Name in an "&"-separated parameter text; empty when missing.
QString ParameterValue(const QString& Params, const QString& Name)
{
    QStringList pairs;
    SplitText(Params, QLatin1Char('&'), pairs, false, true);
    // The first pair with the name wins. The value is everything after the first "=", so
    // "LAYOUT=a=b" gives "a=b".
    for (const QString& pair : pairs)
        if (pair.section(QLatin1Char('='), 0, 0).compare(Name, Qt::CaseInsensitive) == 0)
            return pair.section(QLatin1Char('='), 1);
    return QString();
}

}  // namespace

// ---- An item -----------------------------------------------------------------------------------------

void TYClass_LinkMapItem::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers passed to Created are the item numbers in the header's table, 1 for ItemType and
    // 9 for StaticCall, and must change together with it.
    if (created.Created(1)) SetItemType(lmitype_rectangle);
    if (created.Created(9)) SetStaticCall(lmisc_unknown);
}

void TYClass_LinkMapItem::SetRectangle(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom)
{
    SetItemType(lmitype_rectangle);
    // GetRectangle reads points 0 and 1, so old corners left in place would hide the new ones.
    PolyPoints()->FreeAll();
    PolyPoints()->AddSimplePoint(Left, Top);
    PolyPoints()->AddSimplePoint(Right, Bottom);
}

bool TYClass_LinkMapItem::GetRectangle(qint32& Left, qint32& Top, qint32& Right, qint32& Bottom) const
{
    Left = Top = Right = Bottom = 0;
    const TYClass_PolyPoints* points = PolyPoints();
    // Further points are ignored, and the corners are not sorted: with left greater than right,
    // FindItem can never hit the area.
    if (points->Count() < 2) return false;
    Left = points->PointAt(0)->X();
    Top = points->PointAt(0)->Y();
    Right = points->PointAt(1)->X();
    Bottom = points->PointAt(1)->Y();
    return true;
}

QString TYClass_LinkMapItem::HintURL() const
{
    QString text = FullURL();
    text.replace(QLatin1Char('&'), QStringLiteral("\r&"));
    text.replace(QLatin1Char('|'), QLatin1Char(' '));
    return text;
}

QString TYClass_LinkMapItem::StaticRefWithExtension() const
{
    // The image extension comes from the owning list at the time of the call, so changing
    // ImageType later also changes the names of pages already collected.
    const auto* list = QuarvoCast<TYClass_LinkMapItems>(ParentQuarvo);
    if (!list) return QString();
    switch (StaticCall()) {
    case lmisc_html: return StaticREF() + QStringLiteral(".HTML").toLower();
    case lmisc_image:
        return StaticREF() + (list->ImageType == ypimt_jpg ? QStringLiteral(".JPG") : QStringLiteral(".PNG"));
    case lmisc_report: return StaticREF() + QStringLiteral(".PDF");
    default: return StaticREF() + QStringLiteral(".unknown");
    }
}

// ---- The list ---------------------------------------------------------------------------------------

void TYClass_LinkMapItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LinkMapItems::InitRuntime()
{
    inherited::InitRuntime();
    FoundedItem = nullptr;
    PageNumber = 1;
    Resolution = 800;
    Portal = 0;
    ImageType = ypimt_png;
    EncodeURL = true;
    CreateImageOnly = false;
}

TYClass_LinkMapItem* TYClass_LinkMapItems::FindItem(QPoint Point)
{
    // Cleared first, so a miss does not leave the previous hit behind.
    FoundedItem = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TYClass_LinkMapItem* item = Item(i);
        qint32 left = 0, top = 0, right = 0, bottom = 0;
        if (item->ItemType() != lmitype_rectangle || !item->GetRectangle(left, top, right, bottom)) continue;
        // With right and bottom excluded, two areas that share an edge never both claim a point on
        // it. Where areas overlap, the lower index wins.
        if (Point.x() >= left && Point.x() < right && Point.y() >= top && Point.y() < bottom) {
            FoundedItem = item;
            break;
        }
    }
    return FoundedItem;
}

QString TYClass_LinkMapItems::CheckAddStaticRef(TYClass_LinkMapItem& Item)
{
    const QString ref = Item.DynamicREF();
    const bool pageLink = ref.contains(QLatin1String(kPortalPagePath), Qt::CaseInsensitive);
    const bool reportLink = ref.contains(QLatin1String(kPortalReportPath), Qt::CaseInsensitive);
    if (!pageLink && !reportLink) return ref;
    // The parameter Item hides the method of that name, hence this->Item. The whole dynamic
    // reference is compared, so links to one layout with different parameters are separate
    // entries.
    for (int i = 0; i < Count(); ++i)
        if (this->Item(i)->DynamicREF().compare(ref, Qt::CaseInsensitive) == 0)
            return this->Item(i)->StaticRefWithExtension();
    auto* copy = AddClassCopyToCollection<TYClass_LinkMapItem>(&Item);
    const QString params = ref.section(QLatin1Char('?'), 1);
    QString name = ParameterValue(params, pageLink ? QStringLiteral("LAYOUT") : QStringLiteral("REPORTNAME"));
    // The copy is already in the list and counts itself: the third entry without a name becomes
    // Page0003.
    if (name.isEmpty()) name = QStringLiteral("Page%1").arg(Count(), 4, 10, QLatin1Char('0'));
    copy->SetStaticREF(name);
    // The kind has to be set before the return below, which picks the extension from it.
    if (pageLink)
        copy->SetStaticCall(ref.contains(QLatin1String("IMAGEONLY")) ? lmisc_image : lmisc_html);
    else
        copy->SetStaticCall(lmisc_report);
    return copy->StaticRefWithExtension();
}

QString TYClass_LinkMapItems::GetHTML(TYClass_LinkMapItems* StaticPages, bool CreateNULLMap)
{
    if (Count() == 0 && !CreateNULLMap) return QString();
    QString html = QStringLiteral("<MAP NAME=\"LinkMap\">") + kLineBreak;
    if (Count() == 0) html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"0,0,1,1\" HREF=\"NULL\">");
    for (int i = 0; i < Count(); ++i) {
        TYClass_LinkMapItem* item = Item(i);
        qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (item->ItemType() != lmitype_rectangle) continue;
        // The result is not checked: an item with fewer than two points gets the coordinates
        // 0,0,0,0.
        item->GetRectangle(x1, y1, x2, y2);
        html += QStringLiteral("  <AREA SHAPE=RECT COORDS=\"%1,%2,%3,%4\"").arg(x1).arg(y1).arg(x2).arg(y2);
        if (item->QuarvoServiceAction().isEmpty()) {
            // A free URL goes out as it is.
            item->SetDynamicREF(item->URLParams());
        } else {
            // The portal number is added before scrambling and so is hidden with the other
            // parameters. Service and action stay readable, which lets CheckAddStaticRef recognise
            // the path.
            QString part = item->URLParams() + QStringLiteral("&PORTAL=") + QString::number(Portal);
            if (EncodeURL) part = ScrambleText(part);
            item->SetDynamicREF(Service + item->QuarvoServiceAction() + part);
        }
        const QString target = StaticPages ? StaticPages->CheckAddStaticRef(*item) : item->DynamicREF();
        QString href = item->HREFMacro().isEmpty()
                           ? QStringLiteral("HREF=\"") + kHREFPlaceholder + QStringLiteral("\"")
                           : item->HREFMacro();
        // The target is data: escaped, it cannot leave the attribute, and
        // its line breaks cannot split the map's one line per area.
        QString escaped = EscapeHTMLText(target);
        // Done after the HTML escaping, which would otherwise turn the "&" of these two entities
        // into "&amp;".
        escaped.replace(QLatin1Char('\r'), QStringLiteral("&#13;"))
            .replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
        // The target goes in last, so the macro's own quotes and attributes are kept as written. A
        // macro without the placeholder goes out unchanged.
        href.replace(kHREFPlaceholder, escaped, Qt::CaseInsensitive);
        html += QStringLiteral(" ") + href + QStringLiteral(">") + kLineBreak;
    }
    html += QStringLiteral("</MAP>") + kLineBreak;
    return html;
}

TYClass_LinkMapItem* TYClass_LinkMapItems::GetNotExecuted() const
{
    for (int i = 0; i < Count(); ++i)
        if (!Item(i)->StaticREFProduced()) return Item(i);
    return nullptr;
}

void TYClass_LinkMapItems::CheckPageNumber(qint32 AGraphicPageCount)
{
    // A page count of 0 also gives page 1.
    if (PageNumber < 1 || PageNumber > AGraphicPageCount) PageNumber = 1;
}
