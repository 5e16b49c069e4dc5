/*
 * Turns the link settings of a graphic element into a service path and a parameter string, and
 * collects the macro names these settings use. GetLinkParams does the main work: it clears the
 * result, sets up a TLinkTranslator with the element's variables, the object and the record, and
 * lets the branch of the current link type assemble path and parameters. The parameter collections
 * are written by position, so the order of their items is part of the link. Website addresses and
 * the HREF attributes found in the template go through IsAllowedLinkURL before they are stored.
 * AddQueryFieldNames walks the same settings but reads the untranslated texts.
 */
#include "graphics/document/elements/TYClass_YLLink.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <utility>

QUARVO_CLASS_IMPL(TYClass_YLLinkPart)
QUARVO_CLASS_IMPL(TYClass_YLObjectID)
QUARVO_ITEMS_IMPL(TYClass_YLObjectID)
QUARVO_CLASS_IMPL(TYClass_YLObjectIDs)
QUARVO_ITEMS_IMPL(TYClass_YLObjectIDs)
QUARVO_CLASS_IMPL(TYClass_YLQueryParam)
QUARVO_ITEMS_IMPL(TYClass_YLQueryParam)
QUARVO_CLASS_IMPL(TYClass_YLQueryParams)
QUARVO_ITEMS_IMPL(TYClass_YLQueryParams)
QUARVO_CLASS_IMPL(TYClass_YLQuery)
QUARVO_ITEMS_IMPL(TYClass_YLQuery)
QUARVO_CLASS_IMPL(TYClass_YLQueries)
QUARVO_ITEMS_IMPL(TYClass_YLQueries)
QUARVO_CLASS_IMPL(TYClass_YLQLSettingParam)
QUARVO_ITEMS_IMPL(TYClass_YLQLSettingParam)
QUARVO_CLASS_IMPL(TYClass_YLQLSettingParams)
QUARVO_ITEMS_IMPL(TYClass_YLQLSettingParams)
QUARVO_CLASS_IMPL(TYClass_YLQLSetting)
QUARVO_ITEMS_IMPL(TYClass_YLQLSetting)
QUARVO_CLASS_IMPL(TYClass_YLQLSettings)
QUARVO_ITEMS_IMPL(TYClass_YLQLSettings)
QUARVO_CLASS_IMPL(TYClass_YLGetPortalPage)
QUARVO_ITEMS_IMPL(TYClass_YLGetPortalPage)
QUARVO_CLASS_IMPL(TYClass_YLGoToPage)
QUARVO_ITEMS_IMPL(TYClass_YLGoToPage)
QUARVO_CLASS_IMPL(TYClass_YLGoToURL)
QUARVO_ITEMS_IMPL(TYClass_YLGoToURL)
QUARVO_CLASS_IMPL(TYClass_YLGetPortalReport)
QUARVO_ITEMS_IMPL(TYClass_YLGetPortalReport)
QUARVO_CLASS_IMPL(TYClass_YLShowDocument)
QUARVO_ITEMS_IMPL(TYClass_YLShowDocument)
QUARVO_CLASS_IMPL(TYClass_YLGetPortalData)
QUARVO_ITEMS_IMPL(TYClass_YLGetPortalData)
QUARVO_CLASS_IMPL(TYClass_YLLinkParams)
QUARVO_ITEMS_IMPL(TYClass_YLLinkParams)
QUARVO_CLASS_IMPL(TYClass_YLLink)
QUARVO_ITEMS_IMPL(TYClass_YLLink)

namespace {

// The class IDs the link asks its owners about.
constexpr quint16 kQVCElementarClassID = 481;
// The layout classes are addressed by number through the class registry, so none of their headers
// is needed here. AddReportNames asks whether the registry knows a list class before it creates
// one.
constexpr quint16 kLayoutListClassID = 202;
constexpr quint16 kLayoutReferenceListClassID = 1235;
constexpr quint16 kLayoutReportsClassID = 211;

// The collection classes call this after their inherited GetCollectionClassInfo, so the values set
// here win. Options keeps the address of ItemClass, which therefore has to outlive it, as a
// class's QClass does. A minimum of 0 items lets a list be empty.
void SetParameterCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.PropsMsg = kLinkClassChangeMsg;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

// The macro translation of the link texts for one computation: the
// calculated variables of the owning element's group and graphic, the
// object's general data, then the record.
// The map's placeholder for the link's target (the link map fills it).
constexpr char kHREFTargetPlaceholder[] = "$QUARVOHREF$";

// Every HREF attribute of a translated template names the map's target or an
// allowed address.
bool HREFTemplateAllowed(const QString& HTML)
{
    static const QRegularExpression href(QStringLiteral("\\bHREF\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    // An empty template has no match and is accepted. One refused address rejects the whole
    // template, and GetLinkParams then stores an empty HREF macro.
    for (auto it = href.globalMatch(HTML); it.hasNext();) {
        const QString value = it.next().captured(1);
        if (value.compare(QLatin1String(kHREFTargetPlaceholder), Qt::CaseInsensitive) == 0) continue;
        // The attribute's text: its references are decoded as the browser decodes them.
        if (!IsAllowedLinkURL(value)) return false;
    }
    return true;
}

// Made for one GetLinkParams call. It keeps plain pointers to the object, the record and the
// structure, so these must live longer than the translator. Text returns the bare translation;
// Value and Extended percent-encode it for a parameter string, and HTML escapes it for markup.
// Choosing the wrong one either breaks the link's structure or encodes a text twice.
class TLinkTranslator {
public:
    TLinkTranslator(const TYClass_YLLink& Link, const QString& ActFrameObjectID, TYClass_QuarvoObject* Object,
                    const TYClass_Record* DS, const TYClass_TableStructure* Structure)
        : FFrameObjectID(ActFrameObjectID), FObject(Object), FRecord(DS), FStructure(Structure)
    {
        // A link without an element above it still translates, but with no variables added by an
        // element and an empty unit system.
        if (const TYClass_GraphicElementar* element = Link.OwningElement()) {
            element->INFO_AppendMacroParameters(FVars);
            FUnitSystem = element->INFO_UnitSystem();
        }
    }

    QString Text(const QString& Macro)
    {
        if (Macro.isEmpty()) return Macro;
        // A record can be read only with its table structure; if one of the two is missing, the
        // other is ignored.
        const bool withRecord = FRecord && FStructure;
        // With an object and a record the text takes two passes: general data first, with
        // to_WithOutCalc, then record data without that option. The second pass works on what the
        // first one leaves, so macros unknown to the general data must survive until then.
        if (FObject) {
            TSVO_TransOpts options = TransOpt(to_DateToFloat);
            if (withRecord) options |= TransOpt(to_WithOutCalc);
            // The frame object's ID is the INVID of the general data; the
            // unit system is the graphic's.
            QString text =
                FObject->TRANSLATE_GeneralData(Macro, 0, options, FFrameObjectID, &FVars, FUnitSystem);
            if (withRecord)
                text = FObject->TRANSLATE_RecordData(text, 0, TransOpt(to_DateToFloat), &FVars, FStructure,
                                                     FRecord, FUnitSystem);
            return text;
        }
        if (withRecord) {
            // Created at the first text that needs it and reused for the other texts of the same
            // link.
            if (!FSysVars) FSysVars = TYClass_QuarvoObject::TranslateSysVars_Create();
            return FSysVars->TRANSLATE_RecordData(Macro, 0, TransOpt(to_DateToFloat), &FVars, FStructure,
                                                  FRecord, FUnitSystem);
        }
        // With neither object nor record there is nothing to translate from, and the macro text is
        // returned as it stands.
        return Macro;
    }
    // A translated value as it may stand inside a parameter string.
    QString Value(const QString& Macro) { return Encode(Text(Macro), QByteArray()); }
    // The HREF template translated: its own text is the author's markup,
    // each macro's value is data and escaped for an HTML attribute, so that
    // no value can leave its attribute or add one.
    QString HTML(const QString& Template)
    {
        // Walks the template from one pair of "$" to the next. In "<b>$X$</b>" the pair is found
        // at 3 and 5, "<b>" is copied, "$X$" is translated, and the scan goes on at 6.
        QString result;
        qsizetype at = 0;
        while (at < Template.size()) {
            const qsizetype start = Template.indexOf(QLatin1Char('$'), at);
            const qsizetype end = start < 0 ? -1 : Template.indexOf(QLatin1Char('$'), start + 1);
            // Without a closing "$" the rest of the template is plain text and is copied
            // unchanged, including a single "$".
            if (end < 0) {
                result += Template.mid(at);
                break;
            }
            result += Template.mid(at, start - at);
            const QString macro = Template.mid(start, end - start + 1);
            // Each macro is translated alone, and the scan continues in the template rather than
            // in the result. A "$" inside a value is therefore not taken for the start of another
            // macro.
            QString value = Text(macro);
            // The map's own placeholder is filled (and escaped) when the map is written.
            if (macro.compare(QLatin1String(kHREFTargetPlaceholder), Qt::CaseInsensitive) != 0) {
                // The value is escaped before the line breaks are replaced. The other way round,
                // the "&" of "&#13;" would itself be escaped and the reference would show up as
                // text.
                value = EscapeHTMLText(value);
                value.replace(QLatin1Char('\r'), QStringLiteral("&#13;"))
                    .replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
            }
            result += value;
            at = end + 1;
        }
        return result;
    }
    // The translated extended parameters: their "~" and "=" are the
    // author's structure, everything else is encoded.
    QString Extended(const QString& Macro) { return Encode(Text(Macro), QByteArrayLiteral("~=")); }

private:
    // Percent-encodes Value except for the characters in Keep. "a~b=c" becomes "a%7Eb%3Dc" with an
    // empty Keep and stays "a~b=c" with "~=". An "&" is encoded in both cases, so a value cannot
    // begin a new parameter.
    static QString Encode(const QString& Value, const QByteArray& Keep)
    {
        // "~" separates the parameters of a query value: inside a value it is encoded.
        QByteArray include = QByteArrayLiteral("~");
        // Qt leaves "~" alone unless it is asked to encode it, hence the include list. The list is
        // emptied when Keep names "~", so that the same character is not both kept and encoded.
        if (Keep.contains('~')) include.clear();
        // The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing; other
        // characters have already become percent sequences of their UTF-8 bytes.
        return QString::fromLatin1(QUrl::toPercentEncoding(Value, Keep, include));
    }

    // Filled once in the constructor and shared by all translations of this link.
    TLTO_CalculatedLocTypeVars FVars;
    QString FUnitSystem;
    QString FFrameObjectID;
    TYClass_QuarvoObject* FObject;
    const TYClass_Record* FRecord;
    const TYClass_TableStructure* FStructure;
    QuarvoPtr<TYClass_QuarvoObject> FSysVars;
};

// Numbers start at 1 and follow the position in the list: the IDs "A" and "B C" give
// "&ObjectID1=A&ObjectID2=B%20C". An empty ID is written too. Each part begins with "&", so Params
// must already hold its first parameter.
void AppendObjectIDs(QString& Params, const TYClass_YLObjectIDs& IDs, TLinkTranslator& T)
{
    for (int i = 0; i < IDs.Count(); ++i)
        Params += QStringLiteral("&ObjectID%1=").arg(i + 1) + T.Value(IDs.Item(i)->ObjectID());
}

// Packs each query with its parameters into one value, divided by "~". A query "Q" with the
// parameters "x", undefined and "y" gives "&Query1=Q~Param1=x~Param3=y".
void AppendQueries(QString& Params, const TYClass_YLQueries& Queries, TLinkTranslator& T)
{
    for (int i = 0; i < Queries.Count(); ++i) {
        const TYClass_YLQuery* query = Queries.Item(i);
        Params += QStringLiteral("&Query%1=").arg(i + 1) + T.Value(query->QueryName());
        const TYClass_YLQueryParams* params = query->QueryParams();
        for (int j = 0; j < params->Count(); ++j) {
            const TYClass_YLQueryParam* param = params->Item(j);
            // An undefined parameter keeps its number.
            if (param->IsDefined())
                Params += QStringLiteral("~Param%1=").arg(j + 1) + T.Value(param->Param());
        }
        // The extended text brings its own names, such as "a=1~b=2", so it is joined with a "~"
        // and its separators are kept. The test looks at the text before translation.
        if (!query->ExtendedParams().isEmpty())
            Params += QStringLiteral("~") + T.Extended(query->ExtendedParams());
    }
}

// Writes the class ID as a number, followed by the parameters. An ID of 500 with the parameters
// "a" and an empty one gives "&QLConfig1=500~Param1=a~Param2=".
void AppendQLSettings(QString& Params, const TYClass_YLQLSettings& Settings, TLinkTranslator& T)
{
    for (int i = 0; i < Settings.Count(); ++i) {
        const TYClass_YLQLSetting* setting = Settings.Item(i);
        Params += QStringLiteral("&QLConfig%1=%2").arg(i + 1).arg(setting->QVClassID());
        const TYClass_YLQLSettingParams* params = setting->QVCParams();
        // Every parameter, empty ones included: the configuration reads them by position.
        for (int j = 0; j < params->Count(); ++j)
            Params += QStringLiteral("~Param%1=").arg(j + 1) + T.Value(params->Item(j)->Param());
    }
}

// Keeps the first occurrence and the order. The comparison is exact, so two names that differ in
// case both stay in the list.
void AddUnique(QStringList& List, const QString& Name)
{
    if (!Name.isEmpty() && !List.contains(Name)) List << Name;
}

// A null argument skips that group, for link types that lack it. Object IDs and query names are
// treated as one name each, with the outer "$" removed, while parameter texts may mix several
// macros with plain text and are searched. Duplicates are left in; AddQueryFieldNames sorts them
// out.
void AddStrippedNames(QStringList& Temp, const TYClass_YLObjectIDs* IDs, const TYClass_YLQueries* Queries,
                      const TYClass_YLQLSettings* Settings)
{
    if (IDs)
        for (int i = 0; i < IDs->Count(); ++i)
            Temp << LinkStripDollars(IDs->Item(i)->ObjectID());
    if (Queries)
        for (int i = 0; i < Queries->Count(); ++i) {
            const TYClass_YLQuery* query = Queries->Item(i);
            Temp << LinkStripDollars(query->QueryName());
            for (int j = 0; j < query->QueryParams()->Count(); ++j)
                Temp << LinkTextMacros(query->QueryParams()->Item(j)->Param());
        }
    if (Settings)
        for (int i = 0; i < Settings->Count(); ++i)
            for (int j = 0; j < Settings->Item(i)->QVCParams()->Count(); ++j)
                Temp << LinkTextMacros(Settings->Item(i)->QVCParams()->Item(j)->Param());
}

}  // namespace

// ---- Helpers ---------------------------------------------------------------------------------------

QStringList LinkTextMacros(const QString& Text)
{
    // Returns the names between pairs of "$" in capitals, each one once and in order of first
    // appearance. "$a$ x $B$$a$" gives "A" and "B"; "$$" gives nothing, and an unpaired "$" at the
    // end is ignored.
    QStringList macros;
    // Changing the case before the search makes "$a$" and "$A$" one name.
    const QString upper = Text.toUpper();
    qsizetype start = upper.indexOf(QLatin1Char('$'));
    while (start >= 0) {
        const qsizetype end = upper.indexOf(QLatin1Char('$'), start + 1);
        if (end < 0) break;
        const QString macro = upper.mid(start + 1, end - start - 1);
        if (!macro.isEmpty() && !macros.contains(macro)) macros << macro;
        // The search resumes behind the closing "$"; starting on it would read the plain text
        // between two macros as a name.
        start = upper.indexOf(QLatin1Char('$'), end + 1);
    }
    return macros;
}

// Removes at most one "$" from each end and leaves the case alone: "$Name$" and "Name" both give
// "Name", "$$X$$" gives "$X$", and a single "$" gives an empty text.
QString LinkStripDollars(const QString& Text)
{
    QString result = Text;
    if (result.startsWith(QLatin1Char('$'))) result.remove(0, 1);
    if (result.endsWith(QLatin1Char('$'))) result.chop(1);
    return result;
}

namespace {

// The named character references of the characters that make a scheme, an
// authority or a delimiter of a link, and those of the program's own
// escaping.
constexpr std::pair<const char*, char16_t> kLinkNamedEntities[] = {
    {"amp", u'&'},      {"AMP", u'&'},  {"lt", u'<'},     {"LT", u'<'},     {"gt", u'>'},
    {"GT", u'>'},       {"quot", u'"'}, {"QUOT", u'"'},   {"apos", u'\''},  {"nbsp", 0xA0},
    {"colon", u':'},    {"sol", u'/'},  {"bsol", u'\\'},  {"commat", u'@'}, {"Tab", u'\t'},
    {"NewLine", u'\n'}, {"num", u'#'},  {"quest", u'?'},  {"period", u'.'}, {"percnt", u'%'},
    {"equals", u'='},   {"excl", u'!'}, {"lpar", u'('},   {"rpar", u')'},   {"plus", u'+'},
    {"comma", u','},    {"semi", u';'}, {"lowbar", u'_'},
};

// The link as a browser reads it from an attribute: numeric character
// references ("&#58;", "&#x3A;", the ";" optional, leading zeros too) and
// the named ones above (with their ";") decoded once.
QString DecodeLinkEntities(const QString& Text)
{
    QString out;
    // A decoded reference is shorter than its source, so the result fits into this reservation.
    out.reserve(Text.size());
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n;) {
        // One pass only: a decoded character goes to the output and is not looked at again.
        // "&amp;#58;" thus becomes the text "&#58;" and not a colon.
        if (Text[i] != u'&' || i + 1 >= n) {
            out += Text[i++];
            continue;
        }
        if (Text[i + 1] == u'#') {
            // For "&#x3A;" the digits start three places after the "&", behind the "x"; for
            // "&#58;" two places. The hexadecimal digits 3 and A give 3 * 16 + 10 = 58, the colon.
            const bool hex = i + 2 < n && (Text[i + 2] == u'x' || Text[i + 2] == u'X');
            qsizetype j = i + (hex ? 3 : 2);
            char32_t code = 0;
            bool digits = false;
            for (; j < n; ++j) {
                const char16_t u = Text[j].unicode();
                int d = -1;
                if (u >= u'0' && u <= u'9')
                    d = u - u'0';
                else if (hex && u >= u'a' && u <= u'f')
                    d = u - u'a' + 10;
                else if (hex && u >= u'A' && u <= u'F')
                    d = u - u'A' + 10;
                if (d < 0) break;
                digits = true;
                // The value is held at 0x110000, one past the last Unicode code point. Without
                // this limit a long row of digits would wrap around in 32 bits and could end as an
                // ordinary character.
                code = std::min<char32_t>(code * (hex ? 16 : 10) + char32_t(d), 0x110000);
            }
            // Without a single digit, as in "&#;", this is no reference, and the "&" is copied as
            // text below.
            if (digits) {
                if (j < n && Text[j] == u';') ++j;
                // Zero, surrogates and values beyond Unicode become the replacement character
                // U+FFFD, as HTML prescribes for such references.
                if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
                out += QString::fromUcs4(&code, 1);
                i = j;
                continue;
            }
        } else {
            const qsizetype semicolon = Text.indexOf(u';', i + 1);
            bool found = false;
            // Accepts names of one to nine characters, which covers the longest entry of the
            // table, "NewLine". A semicolon further away belongs to other text.
            if (semicolon > i + 1 && semicolon - i <= 10) {
                const QStringView name = QStringView(Text).sliced(i + 1, semicolon - i - 1);
                // The comparison respects case, which is why "amp" and "AMP" have separate
                // entries.
                for (const auto& [entity, character] : kLinkNamedEntities)
                    if (name == QLatin1StringView(entity)) {
                        out += QChar(character);
                        i = semicolon + 1;
                        found = true;
                        break;
                    }
            }
            if (found) continue;
        }
        // Copies just the "&" of an unknown reference; the characters after it are read as
        // ordinary text in the next rounds.
        out += Text[i++];
    }
    return out;
}

}  // namespace

bool IsAllowedLinkURL(const QString& URL)
{
    // Read as the browser reads it: references decoded before the scheme
    // is looked at, and "\" a "/" in a web address.
    QString text = DecodeLinkEntities(URL).trimmed();
    // Browsers drop tabs and line breaks inside a URL: "java\tscript:" would
    // run as a script although it does not parse as a scheme here.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    // Has to happen before the test for "//": "/\host/x" turns into "//host/x" and is refused
    // there.
    text.replace(u'\\', u'/');
    // "//host/x" is relative only in name: it goes to another host.
    if (text.isEmpty() || text.startsWith(QLatin1String("//"))) return false;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) return false;
    // An address without a scheme cannot be judged by the scheme test below, so it is decided here
    // and must not name a host.
    if (url.isRelative()) return url.authority().isEmpty();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
    // No user and password in a link ("http://user:pw@host/", which also
    // shows another host than the one it goes to): the authority, after the
    // scheme's slashes and up to the path, query or fragment, holds no "@".
    qsizetype at = text.indexOf(u':') + 1;
    while (at < text.size() && text[at] == u'/')
        ++at;
    qsizetype end = at;
    while (end < text.size() && text[end] != u'/' && text[end] != u'?' && text[end] != u'#')
        ++end;
    return !QStringView(text).sliced(at, end - at).contains(u'@') && url.userInfo().isEmpty();
}

// ---- The base of the link classes ------------------------------------------------------------------

TY_Quarvo* TYClass_YLLinkPart::GetFrameInfoHandler()
{
    // Falls back to the link part itself when no graphic element is above it, so the result is not
    // null.
    TY_Quarvo* element = GetParentClass(TYClass_GraphicElementar::QClass);
    return element ? element : this;
}

// ---- Parameter collections --------------------------------------------------------------------------

void TYClass_YLObjectID::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLObjectID::GetUserClassName() const
{
    return ObjectID().isEmpty() ? QStringLiteral("Object ID") : ObjectID();
}

void TYClass_YLObjectIDs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLObjectIDs::GetUserClassName() const
{
    return QStringLiteral("Object ID's");
}

void TYClass_YLObjectIDs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetParameterCollectionOptions(CollectionOptions, TYClass_YLObjectID::QClass);
}

// Replaces the whole list. Order, duplicates and empty entries are taken over as they are, since
// the position decides the number in "ObjectID1", "ObjectID2" and so on. An empty list leaves the
// collection empty.
void TYClass_YLObjectIDs::SetFromList(const QStringList& ObjectIDList)
{
    FreeAll();
    for (const QString& id : ObjectIDList)
        AddClassToCollection<TYClass_YLObjectID>()->SetObjectID(id);
}

void TYClass_YLQueryParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQueryParam::GetUserClassName() const
{
    // The caption separates a missing value from a set one, the same distinction AppendQueries
    // uses to leave a parameter out.
    return IsDefined() ? Param() : GetResString(3469);
}

void TYClass_YLQueryParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQueryParams::GetUserClassName() const
{
    return GetResString(5911);
}

void TYClass_YLQueryParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetParameterCollectionOptions(CollectionOptions, TYClass_YLQueryParam::QClass);
}

void TYClass_YLQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQuery::GetUserClassName() const
{
    return QueryName().isEmpty() ? GetResString(2384) : QueryName();
}

void TYClass_YLQueries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQueries::GetUserClassName() const
{
    return GetResString(2991);
}

void TYClass_YLQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetParameterCollectionOptions(CollectionOptions, TYClass_YLQuery::QClass);
}

void TYClass_YLQLSettingParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQLSettingParam::GetUserClassName() const
{
    // The cast relies on GetParentClass having searched for exactly this class.
    const auto* setting =
        static_cast<const TYClass_YLQLSetting*>(GetParentClass(TYClass_YLQLSetting::QClass));
    const TY_Quarvo* list = ParentQuarvo;
    if (!setting || !list) return QStringLiteral("Not used");
    // The position in the list selects the description, so moving a parameter also changes its
    // caption.
    return setting->QVParamDescription(list->IndexOf(this));
}

void TYClass_YLQLSettingParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQLSettingParams::GetUserClassName() const
{
    return GetResString(5924);
}

void TYClass_YLQLSettingParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetParameterCollectionOptions(CollectionOptions, TYClass_YLQLSettingParam::QClass);
}

void TYClass_YLQLSetting::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Finds out what a layout configuration is called and which parameters it expects by creating a
// temporary instance of the class behind QVClassID. Both outputs are cleared first, so they are
// empty whenever the result is false: for ID 0, an unregistered ID or a class of another kind.
bool TYClass_YLQLSetting::ConfigClassInfo(QString& Name, QStringList& Params) const
{
    Name.clear();
    Params.clear();
    if (QVClassID() == 0) return false;
    const TY_ClassInfo* info = QuarvoClassRegistry().GetQuarvoClass(QVClassID());
    if (!info) return false;
    // The instance lives just until this method returns, so name and descriptions are copied out
    // of it. Every call creates a new one.
    QuarvoPtr<TY_Quarvo> config = TY_Quarvo::CreateRoot(*info);
    // Only the elementary configuration classes describe layout interfaces.
    if (!config || !config->IsClassType(kQVCElementarClassID)) return false;
    Name = config->GetUserClassName();
    // Describing parameters is optional for a configuration class. Without the interface the
    // result is still true with an empty list, and the caption reads "0 Parameters required".
    if (const auto* description = dynamic_cast<const IQuarvoQVConfigDescription*>(config.get()))
        Params = description->QVConfigParamDescriptions();
    return true;
}

QString TYClass_YLQLSetting::GetUserClassName() const
{
    QString name;
    QStringList params;
    if (!ConfigClassInfo(name, params)) return GetResString(3469);
    return name + QStringLiteral(" (") + QStringLiteral("%1 Parameters required").arg(params.size()) +
           QStringLiteral(")");
}

// Parameters beyond the described ones are labelled rather than refused: with two descriptions,
// index 2 gives "Not used", as does a setting without a valid class.
QString TYClass_YLQLSetting::QVParamDescription(int Index) const
{
    QString name;
    QStringList params;
    if (!ConfigClassInfo(name, params) || Index < 0 || Index >= params.size())
        return QStringLiteral("Not used");
    return params.at(Index);
}

void TYClass_YLQLSettings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLQLSettings::GetUserClassName() const
{
    return GetResString(3512);
}

void TYClass_YLQLSettings::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetParameterCollectionOptions(CollectionOptions, TYClass_YLQLSetting::QClass);
}

// ---- The link kinds ---------------------------------------------------------------------------------

void TYClass_YLGetPortalPage::InitProperties()
{
    inherited::InitProperties();
    // The default is set just when item 5 is newly created; otherwise the option is left as it is.
    if (InitItems(QItems).Created(5)) SetPortalPageOption(ppo_CreateHTMLPage);
}

QString TYClass_YLGetPortalPage::GetUserClassName() const
{
    return QStringLiteral("Go to portal page");
}

void TYClass_YLGetPortalPage::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // Under a time-line axis the axis gives the objects.
    if (!HasAsParent(kTimeLineAxisClassID)) TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
    TreeViewUI_AddChildClass(QLSettings());
}

void TYClass_YLGoToPage::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetGoToPageAction(gotopa_first);
}

QString TYClass_YLGoToPage::GetUserClassName() const
{
    return QStringLiteral("Change page");
}

qint32 TYClass_YLGoToPage::TargetPage(const TPageInformation& Info) const
{
    // A tiled layout counts its pages in separate fields. Current and last page must come from the
    // same pair, or the limits below would belong to the wrong count.
    const qint32 current = Info.IsTiledQuickLayout ? Info.Tiled_CurrentPage : Info.LinkMapItemsPageNumber;
    const qint32 last = Info.IsTiledQuickLayout ? Info.Tiled_MaxPageCount : Info.PageCount;
    // The wider type keeps the steps by one page from overflowing before the limits are applied.
    qint64 page = 1;
    switch (GoToPageAction()) {
    case gotopa_first: page = 1; break;
    case gotopa_prev: page = qint64(current) - 1; break;
    case gotopa_next: page = qint64(current) + 1; break;
    case gotopa_last: page = last; break;
    default: page = 1; break;
    }
    // Steps past either end stay on the border page: "next" on page 3 of 3 computes 4 and returns
    // 3, "previous" on page 1 computes 0 and returns 1. The upper limit is applied last, so a last
    // page of 0 gives 0.
    if (page < 1) page = 1;
    if (page > last) page = last;
    return qint32(page);
}

void TYClass_YLGoToURL::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLGoToURL::GetUserClassName() const
{
    return QStringLiteral("Go to website");
}

void TYClass_YLGetPortalReport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLGetPortalReport::GetUserClassName() const
{
    return QStringLiteral("Get portal report");
}

void TYClass_YLGetPortalReport::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // Follows the same rule as the portal page: the object IDs are left out below a time-line
    // axis.
    if (!HasAsParent(kTimeLineAxisClassID)) TreeViewUI_AddChildClass(ObjectIDs());
    TreeViewUI_AddChildClass(Queries());
}

// Accepts a bare name such as "Reports". Path separators, absolute paths and the empty name are
// refused, and so is a name with ".." anywhere in it, for example "a..b".
bool TYClass_YLGetPortalReport::IsPlainFileName(const QString& Name)
{
    if (Name.isEmpty() || Name.contains(QLatin1Char('/')) || Name.contains(QLatin1Char('\\'))) return false;
    return !Name.contains(QStringLiteral("..")) && !QFileInfo(Name).isAbsolute();
}

// Offers the report names of the layout list beside the graphic's file. Each early return leaves
// the tree unchanged, for example when no list name is set.
void TYClass_YLGetPortalReport::AddReportNames(TYClass_QuarvoTree* Tree) const
{
    if (!Tree || LayoutListName().isEmpty()) return;
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    // A graphic not saved yet has no folder to look in.
    if (!graphic || graphic->GetFullFileName().isEmpty()) return;
    // The name is looked up only in the graphic's own folder.
    if (!IsPlainFileName(LayoutListName())) return;
    const QString folder = QFileInfo(graphic->GetFullFileName()).absolutePath();
    const struct {
        const char* Extension;
        quint16 ClassID;
    } kinds[] = {{".YLL", kLayoutListClassID}, {".YLC", kLayoutReferenceListClassID}};
    // Both file kinds are tried independently, so a list that exists as .YLL and as .YLC adds two
    // root nodes. A kind that cannot be used is skipped without affecting the other.
    for (const auto& kind : kinds) {
        const QString file = QDir(folder).filePath(LayoutListName() + QLatin1String(kind.Extension));
        if (!QFileInfo(file).isFile()) continue;
        // The layout lists come after the graphics: they are made by class ID.
        if (!QuarvoClassRegistry().GetQuarvoClass(kind.ClassID)) continue;
        // The loaded list exists for this round of the loop. The reports found below belong to it,
        // so their names are copied before it is released.
        QuarvoPtr<TY_Quarvo> list = CreateQuarvoClass(kind.ClassID);
        try {
            list->LoadQuarvoClassFromFile(file, true);
        } catch (const std::exception&) {
            // An unreadable list offers no reports.
            continue;
        }
        // The first child of the reports class is used; a list without one adds no root node.
        const TY_Quarvo* reports = nullptr;
        for (TY_Object* item : list->Items())
            if (const TY_Quarvo* child = QuarvoCast<TY_Quarvo>(item);
                child && child->IsClassType(kLayoutReportsClassID)) {
                reports = child;
                break;
            }
        if (!reports) continue;
        QStringList names;
        for (TY_Object* item : reports->Items())
            if (const TY_Quarvo* report = QuarvoCast<TY_Quarvo>(item)) names << report->GetUserClassName();
        // The default sort compares character codes, so capitals come before small letters.
        names.sort();
        TYClass_QuarvoTreeNode* root =
            Tree->AddNameDescriptorNode(nullptr, GetResString(5944), LayoutListName(), 144, nullptr);
        for (const QString& name : names)
            Tree->AddNameDescriptorNode(root, name, name, 266, nullptr);
    }
}

void TYClass_YLShowDocument::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YLShowDocument::GetUserClassName() const
{
    return GetResString(2890);
}

void TYClass_YLGetPortalData::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetPortalDataFormat(ypdftm_csv);
}

QString TYClass_YLGetPortalData::GetUserClassName() const
{
    return QStringLiteral("Download data");
}

// ---- The result ----------------------------------------------------------------------------------

void TYClass_YLLinkParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YLLinkParams::InitRuntime()
{
    inherited::InitRuntime();
    // This number is a plain member and no stored item, so it has to be reset here and copied in
    // AssignRuntime by hand.
    ClientJumpPageNumber = 0;
}

void TYClass_YLLinkParams::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class has no such number, and the present value is then kept.
    if (const auto* source = QuarvoCast<TYClass_YLLinkParams>(Source))
        ClientJumpPageNumber = source->ClientJumpPageNumber;
}

TY_Quarvo* TYClass_YLLinkParams::GetFrameInfoHandler()
{
    TY_Quarvo* element = GetParentClass(TYClass_GraphicElementar::QClass);
    return element ? element : this;
}

// ---- The link ---------------------------------------------------------------------------------------

void TYClass_YLLink::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetLinkType(ylinkt_None);
}

QString TYClass_YLLink::GetUserClassName() const
{
    return QStringLiteral("Portal link");
}

// Shows just the settings of the chosen link type, so a change of type needs the children to be
// created again. The type "none" has no child.
void TYClass_YLLink::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    switch (LinkType()) {
    case ylinkt_GetPortalPage: TreeViewUI_AddChildClass(LinkGetPortalPage()); break;
    case ylinkt_GoToPage: TreeViewUI_AddChildClass(LinkGoToPage()); break;
    case ylinkt_GoToURL: TreeViewUI_AddChildClass(LinkGoToURL()); break;
    case ylinkt_GetPortalReport: TreeViewUI_AddChildClass(LinkGetPortalReport()); break;
    case ylinkt_ShowDocument: TreeViewUI_AddChildClass(LinkShowDocument()); break;
    case ylinkt_GetPortalData: TreeViewUI_AddChildClass(LinkGetPortalData()); break;
    default: break;
    }
}

// Returns null for a link that stands outside a graphic element; both users in this file check for
// that.
TYClass_GraphicElementar* TYClass_YLLink::OwningElement() const
{
    return static_cast<TYClass_GraphicElementar*>(GetParentClass(TYClass_GraphicElementar::QClass));
}

// Builds the link for one object and record, and returns whether parameters came out. A missing
// required name ends the method with false. The other branches leave the switch with break, so the
// HREF template is handled even when there are no parameters.
bool TYClass_YLLink::GetLinkParams(TYClass_YLLinkParams& YLLinkParams, const QString& ActFrameObjectID,
                                   TYClass_QuarvoObject* QuarvoObject, const TYClass_Record* DS,
                                   const TYClass_TableStructure* TableStructure)
{
    // Cleared before anything else, because the early returns below would otherwise leave the
    // action and parameters of an earlier link in the result.
    YLLinkParams.SetQuarvoServiceAction(QString());
    YLLinkParams.SetURLParams(QString());
    TLinkTranslator t(*this, ActFrameObjectID, QuarvoObject, DS, TableStructure);
    QString path;
    QString params;
    switch (LinkType()) {
    case ylinkt_GetPortalPage: {
        const TYClass_YLGetPortalPage* link = LinkGetPortalPage();
        // Tests the text as entered, before translation; a macro counts as a name even if it later
        // translates to nothing.
        if (link->LayoutName().isEmpty()) return false;
        const TPortalPageOption option = link->PortalPageOption();
        path = QLatin1String(option == ppo_CreatePDF ? kPortalImagePath : kPortalPagePath);
        // The first parameter has no "&", and the following ones bring their own. A full string
        // looks like "LAYOUT=Main&IMAGEONLY=1&ObjectID1=42&Query1=Q".
        params = QStringLiteral("LAYOUT=") + t.Value(link->LayoutName());
        if (option == ppo_CreateImageOnly) params += QStringLiteral("&IMAGEONLY=1");
        if (option == ppo_CreatePDF) params += QStringLiteral("&ImageType=PDF");
        AppendObjectIDs(params, *link->ObjectIDs(), t);
        AppendQueries(params, *link->Queries(), t);
        AppendQLSettings(params, *link->QLSettings(), t);
        break;
    }
    case ylinkt_GoToPage: {
        const TYClass_GraphicElementar* element = OwningElement();
        TPageInformation info;
        // Without page information there is no target. Path and parameters stay empty, and the
        // method ends with false after the template step.
        if (!element || !element->PORTAL_GetGraphicPageInfo(info)) break;
        const qint32 target = LinkGoToPage()->TargetPage(info);
        YLLinkParams.ClientJumpPageNumber = target;
        QStringList lines;
        // The query of the current page is reused so that its other parameters survive the page
        // change. With target 3, "PORTAL=x&LAYOUT=Main&PageNumber=2" becomes
        // "LAYOUT=Main&PageNumber=3".
        SplitText(info.PortalServiceQuery, QLatin1Char('&'), lines, false, true);
        QStringList kept;
        bool pageSet = false;
        for (const QString& line : lines) {
            const QString name = line.section(QLatin1Char('='), 0, 0);
            if (name.compare(QLatin1String("PORTAL"), Qt::CaseInsensitive) == 0) continue;
            if (name.compare(QLatin1String("PageNumber"), Qt::CaseInsensitive) == 0) {
                // The number is replaced in place, with the name in its existing spelling.
                kept << name + QLatin1Char('=') + QString::number(target);
                pageSet = true;
                continue;
            }
            // Taken over without encoding: the query is already in its transmitted form, and a
            // second encoding would turn "%20" into "%2520".
            kept << line;
        }
        if (!pageSet) kept << QStringLiteral("PageNumber=") + QString::number(target);
        path = QLatin1String(kPortalPagePath);
        params = JoinNonEmptyLines(kept, QStringLiteral("&"));
        if (LinkGoToPage()->CreateImageOnly()) params += QStringLiteral("&IMAGEONLY=1");
        break;
    }
    case ylinkt_GoToURL: {
        const QString url = t.Text(LinkGoToURL()->URLMacro());
        // Only web addresses become links: "javascript:" and the like never.
        if (IsAllowedLinkURL(url)) params = url.trimmed();
        break;
    }
    case ylinkt_GetPortalReport: {
        const TYClass_YLGetPortalReport* link = LinkGetPortalReport();
        // A report is identified by its list and its name together, so one without the other gives
        // no link.
        if (link->LayoutListName().isEmpty() || link->ReportName().isEmpty()) return false;
        path = QLatin1String(kPortalReportPath);
        params = QStringLiteral("LAYOUTLIST=") + t.Value(link->LayoutListName()) +
                 QStringLiteral("&REPORTNAME=") + t.Value(link->ReportName());
        AppendObjectIDs(params, *link->ObjectIDs(), t);
        AppendQueries(params, *link->Queries(), t);
        break;
    }
    case ylinkt_ShowDocument: {
        const TYClass_YLShowDocument* link = LinkShowDocument();
        if (link->Params().isEmpty()) return false;
        path = QLatin1String(kPortalDocumentPath);
        params = QStringLiteral("DOCUMENT=") + t.Value(link->Params());
        AppendObjectIDs(params, *link->ObjectIDs(), t);
        break;
    }
    case ylinkt_GetPortalData: {
        const TYClass_YLGetPortalData* link = LinkGetPortalData();
        if (link->LayoutName().isEmpty()) return false;
        path = QLatin1String(kPortalDataPath);
        params = QStringLiteral("LAYOUT=") + t.Value(link->LayoutName());
        // Only the CSV format is named in the link; another format adds no parameter.
        if (link->PortalDataFormat() == ypdftm_csv) params += QStringLiteral("&Dataformat=1");
        AppendObjectIDs(params, *link->ObjectIDs(), t);
        AppendQueries(params, *link->Queries(), t);
        AppendQLSettings(params, *link->QLSettings(), t);
        break;
    }
    default: break;
    }
    // A service path is stored only together with parameters, so a caller does not get an action
    // without its arguments.
    if (params.isEmpty()) path.clear();
    YLLinkParams.SetQuarvoServiceAction(path);
    YLLinkParams.SetURLParams(params);
    // An HREF the template builds is taken only as an http, https or
    // relative address; otherwise the map's own target is used.
    const QString href = t.HTML(HREFMacro());
    YLLinkParams.SetHREFMacro(HREFTemplateAllowed(href) ? href : QString());
    // The result speaks for the parameters alone: a link with nothing but an HREF template returns
    // false although the template has been stored.
    return !params.isEmpty();
}

// Collects the names that the texts of the current link type refer to, without translating them.
// Its switch mirrors the one in GetLinkParams, so a new link type with macros needs a branch in
// both.
void TYClass_YLLink::AddQueryFieldNames(QStringList& List) const
{
    QStringList temp;
    switch (LinkType()) {
    case ylinkt_GetPortalPage: {
        const TYClass_YLGetPortalPage* link = LinkGetPortalPage();
        temp << LinkStripDollars(link->LayoutName());
        AddStrippedNames(temp, link->ObjectIDs(), link->Queries(), link->QLSettings());
        break;
    }
    case ylinkt_GetPortalData: {
        const TYClass_YLGetPortalData* link = LinkGetPortalData();
        temp << LinkStripDollars(link->LayoutName());
        AddStrippedNames(temp, link->ObjectIDs(), link->Queries(), link->QLSettings());
        break;
    }
    case ylinkt_GoToURL: temp << LinkTextMacros(LinkGoToURL()->URLMacro()); break;
    case ylinkt_GetPortalReport: {
        const TYClass_YLGetPortalReport* link = LinkGetPortalReport();
        // List and report name count as one name each, so they are stripped and not searched for
        // macros.
        temp << LinkStripDollars(link->LayoutListName()) << LinkStripDollars(link->ReportName());
        AddStrippedNames(temp, link->ObjectIDs(), link->Queries(), nullptr);
        break;
    }
    case ylinkt_ShowDocument:
        temp << LinkTextMacros(LinkShowDocument()->Params());
        AddStrippedNames(temp, LinkShowDocument()->ObjectIDs(), nullptr, nullptr);
        break;
    // Changing the page uses no macro text of its own, so that type adds nothing here.
    default: break;
    }
    // The template is used with every link type and is therefore read after the switch.
    temp << LinkTextMacros(HREFMacro());
    // Works on a copy of each name, since replace changes it: "OBJ:NAME" is added as "OBJ.NAME".
    // Names already in the caller's list are not added again, so one list can serve several links.
    for (QString name : temp)
        AddUnique(List, name.replace(QLatin1Char(':'), QLatin1Char('.')));
}

bool TYClass_YLLink::LinkTypeAvailable(quint8 ALinkType) const
{
    // Takes the raw number, so values outside the known link types are possible and give false.
    switch (ALinkType) {
    case ylinkt_None:
    case ylinkt_GetPortalPage:
    case ylinkt_GoToURL:
    case ylinkt_GetPortalReport:
    case ylinkt_ShowDocument:
    case ylinkt_GetPortalData: return true;
    // Changing the page needs the page state only a variable text has.
    case ylinkt_GoToPage: return HasAsParent(kDrawVarTextClassID);
    default: return false;
    }
}

// Returns the layout name as entered, which may be empty or hold a macro. LayoutName is left
// untouched when the link type has no layout, so the return value must be checked first.
bool TYClass_YLLink::GetDestinationLayout(QString& LayoutName) const
{
    if (LinkType() == ylinkt_GetPortalPage) {
        LayoutName = LinkGetPortalPage()->LayoutName();
        return true;
    }
    if (LinkType() == ylinkt_GetPortalData) {
        LayoutName = LinkGetPortalData()->LayoutName();
        return true;
    }
    return false;
}
