/*
 * Sets the defaults of a font object, picks the property frame and display name that suit its
 * owner, and turns its stored style into Qt fonts, HTML tags and a DXF attachment number. Owners
 * are looked up by class name through the class ID table, so this code includes none of their
 * headers. After creation or loading, the stored character set is checked against those the font's
 * face offers, and replaced if it is not among them. Those lists come from Qt's font database
 * through a mutex-guarded cache that all font objects share.
 */
#include "foundation/graphics/TYClass_Font.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_Font)
QUARVO_ITEMS_IMPL(TYClass_Font)
QUARVO_CLASS_IMPL(TYFrame_Font)
QUARVO_CLASS_IMPL(TYFrame_FontBasicOpaque)
QUARVO_CLASS_IMPL(TYFrame_FontBasicAngleHorAlign)
QUARVO_CLASS_IMPL(TYFrame_FontBasicSpecialAlign)
QUARVO_CLASS_IMPL(TYFrame_FontRTFOptions)

namespace {
// All three colour bytes are 255, so the value is white in either byte order.
constexpr quint32 kFontWhite = 0xFFFFFF;
// The drawing platform's default character set.
constexpr quint8 kFontDefaultCharSet = 1;
}  // namespace

void TYClass_Font::InitProperties()
{
    inherited::InitProperties();
    // Each default below is written only when its item is reported as created here, so a value
    // that already exists is kept.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetFontName(QStringLiteral("Arial"));
    if (created.Created(2)) SetFontSize(8);
    if (created.Created(10)) SetTransparent(true);
    if (created.Created(11)) SetBackColor(kFontWhite);
    if (created.Created(12)) SetFontCharSet(kFontDefaultCharSet);
}

namespace {

// The nearest ancestor of the class named, or null (also while that class
// belongs to a library that is not there).
TY_Quarvo* FontOwner(const TY_Quarvo& Font, const char* ClassName)
{
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(ClassName));
    return id != 0 ? Font.GetParentClass(id) : nullptr;
}

bool FontOwnerIsAny(const TY_Quarvo& Font, std::initializer_list<const char*> ClassNames)
{
    for (const char* name : ClassNames)
        if (FontOwner(Font, name)) return true;
    return false;
}

// Whether the text output above the font holds RTF: its text parameters
// (child 1) with AsRTF (property 8).
bool OwnerTextIsRTF(const TY_Quarvo* TextOut)
{
    // A null text output counts as not RTF, so callers can pass the result of FontOwner straight
    // in.
    const TY_Quarvo* params = TextOut ? TextOut->GetChild(1) : nullptr;
    return params && params->GetPVBoolean(8);
}

// Stricter than FontOwner: the class must be the direct parent, and the font must sit in it under
// the given child number. An ID of 0, for a class that is not registered, never matches.
bool IsChildOf(const TY_Quarvo& Font, const char* ClassName, quint8 ChildIdent)
{
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(ClassName));
    return id != 0 && Font.HasAsDirectParent(id) && Font.Ident == ChildIdent;
}

}  // namespace

void TYClass_Font::AfterCreateOrLoad()
{
    // The inherited step comes first, and the check runs here rather than in InitProperties
    // because it depends on the final font name and character set.
    inherited::AfterCreateOrLoad();
    CheckFontCharSet();
}

QString TYClass_Font::GetUserClassName() const
{
    if (OwnerTextIsRTF(FontOwner(*this, "TYClass_TextOut"))) return GetResString(2253);
    if (IsChildOf(*this, "TYClass_ReportGrainConfigA", 14) ||
        IsChildOf(*this, "TYClass_ReportGrainConfigF", 9))
        return GetResString(3593);
    return GetResString(1022);
}

// The first match wins, and FontOwner looks at ancestors at any depth, so the order of the tests
// matters. A font below both a TYClass_LogText and an RTF text output gets TYFrame_Font, because
// the text output is asked last.
const TY_ClassInfo& TYClass_Font::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (FontOwnerIsAny(*this, {"TYClass_YDChartPointLabel", "TYClass_SitePlanScene"}))
        return TYFrame_FontBasicOpaque::QClass;
    if (FontOwnerIsAny(*this, {"TYClass_YDTimeAxisText"})) return TYFrame_FontBasicAngleHorAlign::QClass;
    if (FontOwnerIsAny(
            *this, {"TYClass_YReportCellDesign", "TYClass_ReportFooterLine", "TYClass_ReportLaborLineText"}))
        return TYFrame_FontBasicSpecialAlign::QClass;
    if (FontOwnerIsAny(*this, {"TYClass_YReportHeader", "TYClass_LogText", "TYClass_UserText"}))
        return TYFrame_Font::QClass;
    if (const TY_Quarvo* textOut = FontOwner(*this, "TYClass_TextOut"))
        return OwnerTextIsRTF(textOut) ? TYFrame_FontRTFOptions::QClass : TYFrame_Font::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

quint8 TYClass_Font::FontStyle() const
{
    return quint8((FontBold() ? 1u << fsb_Bold : 0u) | (FontItalic() ? 1u << fsb_Italic : 0u) |
                  (FontUnderline() ? 1u << fsb_Underline : 0u) |
                  (FontStrikeOut() ? 1u << fsb_StrikeOut : 0u));
}

// Writes all four flags, so a bit that is clear switches its style off. Other bits of Value are
// ignored. Reads the same bit positions that FontStyle packs.
void TYClass_Font::SetFontStyle(quint8 Value)
{
    SetFontBold(Value & (1u << fsb_Bold));
    SetFontItalic(Value & (1u << fsb_Italic));
    SetFontUnderline(Value & (1u << fsb_Underline));
    SetFontStrikeOut(Value & (1u << fsb_StrikeOut));
}

// DXF numbers the attachment points row by row from the top left, three to a row. Bottom alignment
// adds two rows: centred at the bottom gives 2 + 6 = 8. The middle row, 4 to 6, is not produced,
// and centre takes precedence over right.
int TYClass_Font::DXFAttachmentpoint() const
{
    const int horizontal = TextAlignCenter() ? 2 : TextAlignRight() ? 3 : 1;
    return TextAlignBottom() ? horizontal + 6 : horizontal;
}

// Name, size, style flags and character set stay as they are.
void TYClass_Font::ResetSimpleFontParams()
{
    SetFontAngle(0);
    SetTextAlign(0);
    SetTransparent(true);
    SetBackColor(kFontWhite);
}

// Angles are in tenths of a degree: 450 is oblique, while 900 or a full turn of 3600 is not.
bool TYClass_Font::IstSchraeg() const
{
    const quint16 a = FontAngle();
    return a != 0 && a != 900 && a != 1800 && a != 2700 && a != 3600;
}

bool TYClass_Font::IstSenkrecht() const
{
    return FontAngle() == 900 || FontAngle() == 2700;
}

// Start tags are appended and end tags prepended, so the pairs nest properly: bold and underline
// open as b, u and close as u, b. Without any style both strings come back empty.
void TYClass_Font::GetHTMLFontStyle(QString& StartTag, QString& EndTag) const
{
    StartTag.clear();
    EndTag.clear();
    const std::pair<bool, char> tags[] = {
        {FontBold(), 'b'}, {FontItalic(), 'i'}, {FontUnderline(), 'u'}, {FontStrikeOut(), 's'}};
    for (const auto& [set, tag] : tags)
        if (set) {
            StartTag += QStringLiteral("<%1>").arg(QLatin1Char(tag));
            EndTag.prepend(QStringLiteral("</%1>").arg(QLatin1Char(tag)));
        }
}

void TYClass_Font::GetFontParams(QFont& AFont) const
{
    AFont.setFamily(FontName());
    // Qt accepts only point sizes above 0, so a size of 0 becomes 1.
    AFont.setPointSize(qMax(1, int(FontSize())));
    AFont.setBold(FontBold());
    AFont.setItalic(FontItalic());
    AFont.setUnderline(FontUnderline());
    AFont.setStrikeOut(FontStrikeOut());
}

// Latin is the one writing system that yields several sets. One that is not listed yields none and
// so adds nothing to a font's list.
TFontCharSetList FontCharSetsOfWritingSystem(QFontDatabase::WritingSystem WritingSystem)
{
    switch (WritingSystem) {
    case QFontDatabase::Latin:
        return {{QStringLiteral("Western"), 0},
                {QStringLiteral("Central European"), 238},
                {QStringLiteral("Turkish"), 162},
                {QStringLiteral("Baltic"), 186}};
    case QFontDatabase::Greek: return {{QStringLiteral("Greek"), 161}};
    case QFontDatabase::Cyrillic: return {{QStringLiteral("Cyrillic"), 204}};
    case QFontDatabase::Hebrew: return {{QStringLiteral("Hebrew"), 177}};
    case QFontDatabase::Arabic: return {{QStringLiteral("Arabic"), 178}};
    case QFontDatabase::Thai: return {{QStringLiteral("Thai"), 222}};
    case QFontDatabase::Vietnamese: return {{QStringLiteral("Vietnamese"), 163}};
    case QFontDatabase::SimplifiedChinese: return {{QStringLiteral("Chinese Simplified"), 134}};
    case QFontDatabase::TraditionalChinese: return {{QStringLiteral("Chinese Traditional"), 136}};
    case QFontDatabase::Japanese: return {{QStringLiteral("Japanese"), 128}};
    case QFontDatabase::Korean: return {{QStringLiteral("Hangul"), 129}};
    case QFontDatabase::Symbol: return {{QStringLiteral("Symbol"), 2}};
    default: return {};
    }
}

namespace {

// The character sets by face name: every font that is made or loaded asks,
// and the font database answers slowly. Emptied when the fonts change.
class TFontCharSetCache {
public:
    // On a miss List is left untouched. Connecting before the lookup puts the clearing handler in
    // place before the caller fills the cache through Keep.
    bool Find(const QString& Name, TFontCharSetList& List)
    {
        const QMutexLocker lock(&FMutex);
        Connect();
        const auto it = FSets.constFind(Name);
        if (it == FSets.cend()) return false;
        List = *it;
        return true;
    }
    void Keep(const QString& Name, const TFontCharSetList& List)
    {
        const QMutexLocker lock(&FMutex);
        FSets.insert(Name, List);
    }

private:
    // Call with FMutex held, since it guards FConnected too. Without a GUI application nothing is
    // marked, so a later Find tries again.
    void Connect()
    {
        if (FConnected || !qGuiApp) return;
        FConnected = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] {
            const QMutexLocker lock(&FMutex);
            FSets.clear();
        });
    }
    QMutex FMutex;
    QHash<QString, TFontCharSetList> FSets;
    bool FConnected = false;
};

TFontCharSetCache& FontCharSetCache()
{
    static TFontCharSetCache cache;
    return cache;
}

}  // namespace

// The list is sorted by script name and holds each character set once. The cache lock is not held
// during the slow font queries, so two threads may work out the same name; the later Keep then
// replaces an equal entry. An empty result is cached as well.
void TYClass_Font::GetFontCharSets(TFontCharSetList& List) const
{
    List.clear();
    // Qt's font database exists only beside a GUI application.
    if (FontName().isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (FontCharSetCache().Find(FontName(), List)) return;
    // The face the drawing gets for the name (a substitute when the name
    // itself is not installed), as the texts are drawn in it.
    const QString family = QFontInfo(QFont(FontName())).family();
    for (QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family))
        for (const TFontCharSetEntry& entry : FontCharSetsOfWritingSystem(system)) {
            if (entry.CharSet == 77) continue;
            const bool known = std::any_of(List.cbegin(), List.cend(), [&](const TFontCharSetEntry& e) {
                return e.CharSet == entry.CharSet;
            });
            if (known) continue;
            const QString key = entry.ScriptName.toLower();
            // Finds the first entry that sorts after the new one, or the end. The four Latin sets
            // thus end up as Baltic, Central European, Turkish, Western, and Greek would go in
            // before Turkish.
            auto at = std::find_if(List.begin(), List.end(), [&](const TFontCharSetEntry& e) {
                return QString::localeAwareCompare(e.ScriptName.toLower(), key) > 0;
            });
            List.insert(at, entry);
        }
    FontCharSetCache().Keep(FontName(), List);
}

void TYClass_Font::CheckFontCharSet()
{
    // Without a GUI application the list would come back empty and the last line would overwrite a
    // loaded character set with the default, so the stored value is left alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    TFontCharSetList sets;
    GetFontCharSets(sets);
    const quint8 stored = FontCharSet();
    if (std::any_of(sets.cbegin(), sets.cend(),
                    [&](const TFontCharSetEntry& e) { return e.CharSet == stored; }))
        return;
    // The first entry is the alphabetically first script, so the sort order above decides which
    // set a font falls back to. The initial value 1 is in no list, so it is replaced as soon as
    // the face offers any set.
    SetFontCharSet(sets.isEmpty() ? kFontDefaultCharSet : sets.first().CharSet);
}

// Acts only for a font set to 204, the Cyrillic entry of the table above, and only while the
// stream strings are not UTF-16. A null CheckClass is ignored.
void TYClass_Font::CheckCyrillicProperty(TY_Quarvo* CheckClass, quint8 PropertyIdent) const
{
    if (CheckClass && StreamStringEncoding() != sse_UTF16 && FontCharSet() == 204)
        CheckClass->PropertyValue2Cyrillic(PropertyIdent);
}
