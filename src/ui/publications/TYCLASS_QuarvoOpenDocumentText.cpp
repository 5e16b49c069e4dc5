/*
 * Fills in an OpenDocument text: the template is unzipped into a folder, its content.xml and
 * styles.xml are edited as two strings, and the folder is zipped under the target name.
 * OpenDocument comes first and turns the placeholders into input values. The Produce methods then
 * replace placeholders and value macros, collect layout requests and log their results as protocol
 * entries. Copies of both strings allow ResetDocument to start over. SaveToFile needs the extract
 * folder, so it has to run before CloseDocument.
 */
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <memory>

QUARVO_CLASS_IMPL(TYClass_ODTChangeProtocol)
QUARVO_ITEMS_IMPL(TYClass_ODTChangeProtocol)
QUARVO_CLASS_IMPL(TYClass_ODTChangeProtocols)
QUARVO_ITEMS_IMPL(TYClass_ODTChangeProtocols)
QUARVO_CLASS_IMPL(TYCLASS_QuarvoOpenDocumentText)
QUARVO_ITEMS_IMPL(TYCLASS_QuarvoOpenDocumentText)

namespace {

// A placeholder runs from its keyword to the nearest "|", as in "NumParam?Depth|". The lazy ".*?"
// keeps two placeholders on one line apart.
const QString NumParamPattern = QStringLiteral("NumParam\\?.*?\\|");
const QString DateParamPattern = QStringLiteral("DateParam\\?.*?\\|");
const QString TextParamPattern = QStringLiteral("TextParam\\?.*?\\|");
// Covers the three kinds above, so that all answers can be put in during a single pass. A new kind
// has to be added here as well.
const QString AnyParamPattern = QStringLiteral("(?:NumParam|DateParam|TextParam)\\?.*?\\|");
const QString ValueMacroPattern = QStringLiteral("#Quarvo:getmakro.*?#");
const QString TextMacroPattern = QStringLiteral("#Quarvo:gettext.*?#");
// Runs past the macro's closing "#" up to "xlink:type", because the picture's path stands between
// the two and GetPicturePath reads it from the match.
const QString ImageMacroPattern = QStringLiteral("#Quarvo:getimage.*?xlink:type");

// Case ignored, "^" and "$" at line ends, and a dot that stops at a line
// break: a macro stands within one line of the XML text.
QRegularExpression MacroRegex(const QString& Pattern)
{
    return QRegularExpression(Pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::MultilineOption);
}

QString ReplaceIgnoreCase(const QString& Text, const QString& What, const QString& By, bool FirstOnly)
{
    // An empty search text would be found at every position without moving forward, and the loop
    // would never end.
    if (What.isEmpty()) return Text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        // The search goes on behind the match in the source text, so inserted text is never
        // searched: replacing "a" by "aa" in "bab" gives "baab" and ends.
        const qsizetype at = Text.indexOf(What, from, Qt::CaseInsensitive);
        if (at < 0) break;
        result += QStringView(Text).mid(from, at - from);
        result += By;
        from = at + What.size();
        if (FirstOnly) break;
    }
    result += QStringView(Text).mid(from);
    return result;
}

QString ReadUtf8File(const QString& Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {Path});
    QByteArray bytes = f.readAll();
    // The byte-order mark is no part of the text. WriteUtf8File puts one back, so the marks do not
    // pile up over several rounds.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

// UTF-8 with a byte-order mark and CR LF line breaks.
void WriteUtf8File(const QString& Path, const QString& Text)
{
    QString crlf;
    crlf.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        // A line feed that already follows a carriage return stays as it is, so CR LF is not
        // turned into CR CR LF.
        if (c == QLatin1Char('\n') && (i == 0 || Text.at(i - 1) != QLatin1Char('\r')))
            crlf += QLatin1Char('\r');
        crlf += c;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which is
    // reached only if every byte was written. A failure leaves the old file in place.
    QSaveFile f(Path);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EQuarvoError::CreateResFmt(1709, {Path});
}

// Ends an archive without writing it, which is right for every exit by exception. After a
// successful zip_close the pointer must be released instead.
struct ZipCloser {
    void operator()(zip_t* z) const
    {
        if (z) zip_discard(z);
    }
};

}  // namespace

// ---- Protocol ----

void TYClass_ODTChangeProtocol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TY_Variant TYClass_ODTChangeProtocol::GetSortValue() const
{
    // Entries sort by the numeric value of their message type, so entries of one type stand
    // together.
    return TY_Variant::Int32(qint32(MessageType()));
}

void TYClass_ODTChangeProtocols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ODTChangeProtocols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    CollectionOptions.HintRes = 6634;
    CollectionOptions.MinItemCount = 0;
}

// The collection owns the new entry; the returned pointer is void once ResetDocument or
// CloseDocument has freed the protocols.
TYClass_ODTChangeProtocol* TYClass_ODTChangeProtocols::AddProtocol(TODTMakroType MakroType,
                                                                   TODTMessageType MessageType,
                                                                   const QString& MakroText,
                                                                   const QString& ProtocolText)
{
    auto* entry = AddClassToCollection<TYClass_ODTChangeProtocol>();
    entry->SetMakroType(MakroType);
    entry->SetMessageType(MessageType);
    entry->SetMakroText(MakroText);
    entry->SetProtocolText(ProtocolText);
    return entry;
}

int TYClass_ODTChangeProtocols::CountOf(TODTMessageType MessageType) const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (EntryAt(i) && EntryAt(i)->MessageType() == MessageType) ++n;
    return n;
}

// Works character by character in one pass, so the ampersand of an entity just written is not
// escaped again. The apostrophe stays as it is, so the result fits element text and attributes in
// double quotes, but not attributes in single quotes.
QString QuarvoODTEscape(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// ---- Generator ----

void TYCLASS_QuarvoOpenDocumentText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Created only if missing, so a repeated call keeps the answers and the protocol.
    if (!FInputPropertiesValues) FInputPropertiesValues = CreateRoot<TYClass_InputPropertiesValues>();
    if (!FODTChangeProtocols) FODTChangeProtocols = CreateRoot<TYClass_ODTChangeProtocols>();
}

void TYCLASS_QuarvoOpenDocumentText::OpenDocument(const QString& AFileName, const QString& AExtractFolder)
{
    if (IsOpen()) CloseDocument();
    QString folder = AExtractFolder;
    bool isTemp = false;
    std::shared_ptr<QTemporaryDir> tempDir;
    if (folder.isEmpty()) {
        // QTemporaryDir replaces the six X with characters that make the name unique. The shared
        // pointer keeps the folder alive until it moves into the member below; if opening fails,
        // it goes with this function.
        tempDir = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/QuarvoODT-XXXXXX"));
        if (!tempDir->isValid()) throw EQuarvoError::CreateResFmt(1709, {tempDir->path()});
        folder = tempDir->path();
        isTemp = true;
    }
    // The part names are appended by plain concatenation here and in SaveToFile, so the folder has
    // to end with a slash.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // Only a folder made here is removed. One given by the caller stays, with whatever was
    // unzipped into it before the failure.
    const auto cleanUp = [&] {
        if (isTemp) QDir(folder).removeRecursively();
    };
    try {
        if (!QFileInfo(AFileName).isFile()) throw EQuarvoError::CreateResFmt(1044, {AFileName});
        UnzipFileToFolder(AFileName, folder, 0);
        for (const char* part : {"content.xml", "styles.xml"})
            if (!QFileInfo(folder + QLatin1String(part)).isFile())
                throw EQuarvoError::CreateStr(
                    QStringLiteral("%1 holds no \"%2\".").arg(AFileName, QLatin1String(part)));
        FDocument = ReadUtf8File(folder + QStringLiteral("content.xml"));
        FStyles = ReadUtf8File(folder + QStringLiteral("styles.xml"));
    } catch (EQuarvoError& e) {
        cleanUp();
        FDocument.clear();
        FStyles.clear();
        // The file name goes with every failure: the zip reader names only the entry.
        if (!e.Errors().join(QLatin1Char('\n')).contains(AFileName)) e.AddError(AFileName);
        // Rethrows the same exception object, including the file name just added to it.
        throw;
    } catch (...) {
        cleanUp();
        FDocument.clear();
        FStyles.clear();
        throw;
    }
    // Folder, file name and saved copies are set only after both parts were read, so a failed
    // opening leaves no half-open document. The copies are taken before any mark or replacement.
    FDocumentSave = FDocument;
    FStylesSave = FStyles;
    FExtractFolder = folder;
    FIsTempFolder = isTemp;
    FTempDir = std::move(tempDir);
    FFileName = AFileName;
    CollectParameters();
}

// Searches the content first and then the styles. Without Distinct the macros come in text order
// with repeats. With it, spellings that differ only in case count as one, the first is kept and
// the list is sorted: "NumParam?b|", "NumParam?A|", "numparam?B|" give "NumParam?A|",
// "NumParam?b|".
QStringList TYCLASS_QuarvoOpenDocumentText::FindMacros(const QString& Pattern, bool Distinct) const
{
    QStringList found;
    const QRegularExpression re = MacroRegex(Pattern);
    for (const QString* text : {&FDocument, &FStyles}) {
        auto it = re.globalMatch(*text);
        while (it.hasNext())
            found.append(it.next().captured(0));
    }
    if (!Distinct) return found;
    QStringList distinct;
    for (const QString& m : found) {
        const bool known = std::any_of(distinct.cbegin(), distinct.cend(), [&](const QString& d) {
            return d.compare(m, Qt::CaseInsensitive) == 0;
        });
        if (!known) distinct.append(m);
    }
    std::stable_sort(distinct.begin(), distinct.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return distinct;
}

void TYCLASS_QuarvoOpenDocumentText::CollectParameters()
{
    // The order of the calls is the order in which the values are added: numbers, then dates, then
    // texts, each group sorted by its macro.
    AddParameterValues(NumParamPattern, iptp_numeric);
    AddParameterValues(DateParamPattern, iptp_date);
    AddParameterValues(TextParamPattern, iptp_text);
}

void TYCLASS_QuarvoOpenDocumentText::AddParameterValues(const QString& Pattern, int PropertyType)
{
    for (const QString& macro : FindMacros(Pattern, true)) {
        // The name: between the closing "|" and the nearest "?" before it.
        const qsizetype bar = macro.size() - 1;
        const qsizetype q = macro.lastIndexOf(QLatin1Char('?'), bar);
        // In "NumParam?Depth|" the bar is at 14 and the question mark at 8, so the name is the 5
        // characters from 9 on: "Depth".
        const QString name = macro.mid(q + 1, bar - q - 1);
        auto definition = CreateRoot<TYClass_InputProperty>();
        definition->SetPropertyType(TInputPropertyType(PropertyType));
        if (PropertyType == iptp_text) definition->StringDefinitions()->SetPropertyType(tipt_Simple);
        // The whole placeholder is kept as the macro name, since ProducePropertiesValues uses it
        // as the key for finding the place in the text again.
        definition->SetMacroName(macro);
        definition->SetDescription(name);
        TYClass_InputPropertyValue* value =
            FInputPropertiesValues->AddProperty(definition.get(), QString(), false);
        // The user answers every placeholder: no default stands in for an answer.
        value->SetInputValue(QString());
        value->ShowVariations = false;
        value->ShowUseInAnalysisName = false;
    }
}

bool TYCLASS_QuarvoOpenDocumentText::PropertiesValuesFilled() const
{
    // One empty answer makes the result false. A document without placeholders counts as filled.
    for (int i = 0; i < FInputPropertiesValues->Count(); ++i)
        if (FInputPropertiesValues->ValueAt(i)->InputValue().isEmpty()) return false;
    return true;
}

void TYCLASS_QuarvoOpenDocumentText::InsertMarkStyles()
{
    static const QString ErrorStyle = QStringLiteral(
        "<style:style style:name=\"QuarvoErrorMessage\" style:family=\"text\"><style:text-properties "
        "fo:color=\"#ff3333\" fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
        "style:font-weight-complex=\"bold\" /></style:style>");
    static const QString SuccessStyle = QStringLiteral(
        "<style:style style:name=\"QuarvoReplaceSuccess\" style:family=\"text\"><style:text-properties "
        "fo:color=\"#00ff00\" /></style:style>");
    // The styles go in front of the first style definition found, which puts them inside the
    // element that holds it. Without one there is no place for them and nothing happens. The test
    // for the error style's name makes a second call do nothing.
    const qsizetype at = FDocument.indexOf(QLatin1String("<style:style style"));
    if (at <= 0 || FDocument.contains(QLatin1String("style:name=\"QuarvoErrorMessage\""))) return;
    FDocument.insert(at, ErrorStyle);
    FDocument.insert(at, SuccessStyle);
}

void TYCLASS_QuarvoOpenDocumentText::PrepareDocument()
{
    InsertMarkStyles();
}

void TYCLASS_QuarvoOpenDocumentText::ReplaceMacro(const QString& Makro, const QString& Value)
{
    // The value goes in as it stands and may therefore carry XML. Plain text has to pass through
    // QuarvoODTEscape first.
    FDocument = ReplaceIgnoreCase(FDocument, Makro, Value, false);
    FStyles = ReplaceIgnoreCase(FStyles, Makro, Value, false);
}

// The keys of Values must be case-folded macros, because each match is folded before it is looked
// up. All replacements are made in one pass over each text.
void TYCLASS_QuarvoOpenDocumentText::ReplaceAll(const QString& Pattern, const QHash<QString, QString>& Values)
{
    if (Values.isEmpty()) return;
    const QRegularExpression re = MacroRegex(Pattern);
    for (QString* text : {&FDocument, &FStyles}) {
        QString out;
        out.reserve(text->size());
        qsizetype from = 0;
        // The matches come from the old text while the result grows in out, so an answer that
        // looks like a placeholder itself is not replaced again.
        auto it = re.globalMatch(*text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const auto value = Values.constFind(m.captured(0).toCaseFolded());
            // A match without a value is kept: the start of the pending piece does not move, so
            // the match is copied along with the text around it.
            if (value == Values.cend()) continue;
            out += QStringView(*text).mid(from, m.capturedStart() - from);
            out += *value;
            from = m.capturedEnd();
        }
        out += QStringView(*text).mid(from);
        *text = std::move(out);
    }
}

void TYCLASS_QuarvoOpenDocumentText::ProducePropertiesValues()
{
    QHash<QString, QString> values;
    for (int i = 0; i < FInputPropertiesValues->Count(); ++i) {
        const TYClass_InputPropertyValue* value = FInputPropertiesValues->ValueAt(i);
        const TYClass_InputProperty* def = value->PropertyDefinitions();
        // A value without a definition has no macro to look for, so its placeholder stays in the
        // text.
        if (!def) continue;
        // Answers are plain text from the user and are escaped here, since ReplaceAll inserts them
        // unchanged into the XML.
        values.insert(def->MacroName().toCaseFolded(), QuarvoODTEscape(value->ResultValue()));
    }
    ReplaceAll(AnyParamPattern, values);
}

namespace {

// The marked copy of a macro: the coloured span around "#inner#" and the
// message, at the place of the macro's first "#".
QString MarkedCopy(const QString& Makro, const QString& Message, bool IsError)
{
    // The last two "#" enclose the inner text. For "#Quarvo:getmakro?$A$#" they are the first and
    // the last character, so the whole macro moves into the span and nothing remains around it.
    // With fewer than two the macro comes back unmarked.
    const qsizetype last = Makro.lastIndexOf(QLatin1Char('#'));
    const qsizetype before = last > 0 ? Makro.lastIndexOf(QLatin1Char('#'), last - 1) : -1;
    if (before < 0) return Makro;
    const QString inner = Makro.mid(before + 1, last - before - 1);
    const QString hashed = QLatin1Char('#') + inner + QLatin1Char('#');
    const qsizetype first = Makro.indexOf(QLatin1Char('#'));
    QString copy = ReplaceIgnoreCase(Makro, hashed, QString(), true);
    const QString span =
        QStringLiteral("<text:span text:style-name=\"%1\">#")
            .arg(IsError ? QStringLiteral("QuarvoErrorMessage") : QStringLiteral("QuarvoReplaceSuccess")) +
        inner + QLatin1Char('#') + QuarvoODTEscape(Message) + QStringLiteral("</text:span>");
    // QString::insert pads with spaces when the position lies behind the end, so the position is
    // limited to the length.
    copy.insert(std::min(first, copy.size()), span);
    return copy;
}

}  // namespace

void TYCLASS_QuarvoOpenDocumentText::MarkMacro(const QString& Makro, const QString& Message,
                                               const QString& TrailingText, bool IsError, bool FirstOnly)
{
    // The marked copy still contains the macro, so marking the same macro twice would wrap it
    // twice. A caller that replaces all occurrences should pass each distinct macro once.
    if (Makro.count(QLatin1Char('#')) < 2) return;
    const QString by = MarkedCopy(Makro, Message, IsError) + QuarvoODTEscape(TrailingText);
    FDocument = ReplaceIgnoreCase(FDocument, Makro, by, FirstOnly);
    FStyles = ReplaceIgnoreCase(FStyles, Makro, by, FirstOnly);
}

QString TYCLASS_QuarvoOpenDocumentText::Evaluate(const QString& Expression) const
{
    // A caller's evaluator takes precedence. Without one, a temporary object resolves the
    // expression and is gone when the method returns.
    if (MacroEvaluator) return MacroEvaluator(Expression);
    QuarvoPtr<TYClass_QuarvoObject> vars = TYClass_QuarvoObject::TranslateSysVars_Create();
    QString result;
    vars->RUNTIME_CalcSimpleMacros(Expression, result);
    return result;
}

void TYCLASS_QuarvoOpenDocumentText::ProduceMakros(bool AReplace)
{
    // Every distinct macro is evaluated once; all replacements then go into
    // the texts in one pass each.
    QHash<QString, QString> replacements;
    const QStringList macros = FindMacros(ValueMacroPattern, true);
    // A cancel does not stop this pass: every macro is protocolled.
    const TQuarvoActionScope progress(true, 5935, int(macros.size()), ydaOpt_AllowCancel);
    for (const QString& macro : macros) {
        // There may be no progress window, and the macros have to be evaluated all the same.
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->IncProgressPosition();
        // The expression is what stands between the last two "$", with both signs put back:
        // "#Quarvo:getmakro?$A$#" gives "$A$". With fewer than two signs it is "$$".
        const qsizetype last = macro.lastIndexOf(QLatin1Char('$'));
        const qsizetype before = last > 0 ? macro.lastIndexOf(QLatin1Char('$'), last - 1) : -1;
        const QString expression = QLatin1Char('$') +
                                   (before >= 0 ? macro.mid(before + 1, last - before - 1) : QString()) +
                                   QLatin1Char('$');
        const QString result = Evaluate(expression);
        // A macro counts as unresolved if the evaluator hands the expression back unchanged or if
        // "%CERR" stands from the second character of the result on.
        const bool unresolved = result == expression || result.mid(1).startsWith(QLatin1String("%CERR"));
        if (unresolved) {
            FODTChangeProtocols->AddProtocol(odtmt_ProduceMakro, odtmet_error, macro,
                                             GetResStringFmt(8601, {expression}));
            // An unresolved macro stays visible in the error style whatever AReplace says, so a
            // finished document shows where a value is lacking.
            replacements.insert(macro.toCaseFolded(), MarkedCopy(macro, QString(), true));
        } else {
            FODTChangeProtocols->AddProtocol(odtmt_ProduceMakro, odtmet_success, macro, GetResString(1043));
            // With AReplace only the value remains. Otherwise the macro is kept in the success
            // style and the value follows it. The result is escaped in both cases, as ReplaceAll
            // does not do it.
            replacements.insert(macro.toCaseFolded(),
                                AReplace ? QuarvoODTEscape(result)
                                         : MarkedCopy(macro, QString(), false) + QuarvoODTEscape(result));
        }
    }
    ReplaceAll(ValueMacroPattern, replacements);
}

// Walks back from the last "#" to the question mark that opens the parameters. Each further "#" on
// the way asks for one more question mark. "#Quarvo:gettext?LAYOUT=a&ElementName=T#" gives
// "LAYOUT=a&ElementName=T"; if the walk reaches the start without a match, the result is empty.
QString TYCLASS_QuarvoOpenDocumentText::MacroParameterText(const QString& Makro)
{
    qsizetype i = Makro.lastIndexOf(QLatin1Char('#'));
    if (i < 0) i = Makro.size();
    int needed = 1;
    for (--i; i >= 0; --i) {
        if (Makro.at(i) == QLatin1Char('#'))
            ++needed;
        else if (Makro.at(i) == QLatin1Char('?') && --needed == 0)
            break;
    }
    if (i < 0) return QString();
    const qsizetype end = Makro.lastIndexOf(QLatin1Char('#'));
    return Makro.mid(i + 1, (end < 0 ? Makro.size() : end) - i - 1);
}

QStringList TYCLASS_QuarvoOpenDocumentText::MacroParameters(const QString& Makro)
{
    QStringList params;
    // Empty pieces, as from a doubled or trailing "&", are dropped, so no caller sees an empty
    // parameter.
    for (const QString& part : MacroParameterText(Makro).split(QLatin1Char('&'))) {
        const QString p = part.trimmed();
        if (!p.isEmpty()) params.append(p);
    }
    return params;
}

// The first parameter with the name wins, and case is ignored. Only the first "=" separates, so
// "Filter=a=b" gives "a=b". A missing parameter and one without a value both give an empty text.
QString TYCLASS_QuarvoOpenDocumentText::MacroParameter(const QStringList& Params, const QString& Name)
{
    for (const QString& p : Params) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        if (eq >= 0 && p.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1).trimmed();
    }
    return QString();
}

QString TYCLASS_QuarvoOpenDocumentText::GetPicturePath(const QString& Makro)
{
    static const QRegularExpression re(QStringLiteral("xlink:href=\".*?\" xlink:type"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(Makro);
    if (!m.hasMatch()) return QString();
    const QString found = m.captured(0);
    // The first two quotes of the match enclose the path, and slashes become backslashes:
    // "Pictures/a.png" is returned as "Pictures\a.png".
    const qsizetype a = found.indexOf(QLatin1Char('"'));
    const qsizetype b = found.indexOf(QLatin1Char('"'), a + 1);
    QString path = found.mid(a + 1, b - a - 1);
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return path;
}

int TYCLASS_QuarvoOpenDocumentText::GetImageType(const QString& Path, QString& Extension)
{
    const qsizetype dot = Path.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    // A dot counts only behind the last separator, so "v1.2\plan" has no extension. Extension
    // keeps its dot and its case; only the comparison below uses capitals.
    Extension = dot > sep ? Path.mid(dot) : QString();
    const QString ext = Extension.toUpper();
    if (ext == QLatin1String(".JPG")) return 1;
    if (ext == QLatin1String(".PNG")) return 11;
    if (ext == QLatin1String(".EMF")) return 21;
    // ".WMF" and every unknown extension share this number, so a caller cannot recognise an
    // unknown format by it and has to look at Extension.
    return 31;
}

QString TYCLASS_QuarvoOpenDocumentText::BuildLayoutRequest(const QStringList& Params,
                                                           const QString& DatabaseName, bool IsImage,
                                                           int ImageType) const
{
    static const QString CRLF = QStringLiteral("\r\n");
    // No user name and no password: the request is a text nothing reads,
    // and the database's credentials do not belong in it.
    QString request =
        QStringLiteral("[Database]") + CRLF + QStringLiteral("Name=") + DatabaseName + CRLF + CRLF;
    const auto appendSection = [&](const QString& Section, const QString& Prefix) {
        QString lines;
        for (const QString& p : Params) {
            // The name may stand anywhere in the parameter, and what precedes it is cut off:
            // "amp;ObjectID=5", left over from an escaped ampersand, gives "ObjectID=5".
            const qsizetype at = p.indexOf(Prefix);
            if (at >= 0) lines += p.mid(at) + CRLF;
        }
        // A section without lines is left out together with its heading.
        if (!lines.isEmpty())
            request += QLatin1Char('[') + Section + QLatin1Char(']') + CRLF + lines + CRLF + CRLF;
    };
    appendSection(QStringLiteral("Objects"), QStringLiteral("ObjectID"));
    appendSection(QStringLiteral("QueryParams"), QStringLiteral("Query"));
    appendSection(QStringLiteral("QLConfigs"), QStringLiteral("QLConfig"));
    // The layout is looked up relative to the template: the folder of the opened file, a slash and
    // the LAYOUT parameter.
    request += QStringLiteral("[Params]") + CRLF + QStringLiteral("EXECUTE=ProducePortalImage") + CRLF +
               QStringLiteral("LAYOUT=") + QFileInfo(FFileName).absolutePath() + QLatin1Char('/') +
               MacroParameter(Params, QStringLiteral("LAYOUT")) + CRLF;
    // A text request names the elements to read, while an image request gives the picture format
    // instead.
    if (!IsImage) {
        QString names;
        for (const QString& p : Params) {
            const qsizetype at = p.indexOf(QLatin1String("ElementName"));
            if (at >= 0) names += p.mid(at) + CRLF;
        }
        request += CRLF + names + CRLF;
    } else {
        request += QStringLiteral("[Image]") + CRLF + QStringLiteral("ImageType=") +
                   QString::number(ImageType) + CRLF + CRLF;
    }
    return request;
}

namespace {

// A layout sub-pass under the progress window and the wait cursor, both
// ended on every way out.
class TLayoutPassScope {
public:
    // The progress scope is built first, so if it throws, no wait cursor has been started that the
    // destructor would fail to end.
    explicit TLayoutPassScope(int Count) : FProgress(true, 2697, Count, ydaOpt_AllowCancel)
    {
        BeginWaitCursor();
    }
    ~TLayoutPassScope() { EndWaitCursor(); }
    // A copy would end the wait cursor a second time, so copying is ruled out.
    TLayoutPassScope(const TLayoutPassScope&) = delete;
    TLayoutPassScope& operator=(const TLayoutPassScope&) = delete;

private:
    TQuarvoActionScope FProgress;
};

// One macro's step: its layout shown and the processing marked while its
// request is built.
class TLayoutMacroStep {
public:
    explicit TLayoutMacroStep(const QStringList& Params)
    {
        QuarvoActionTxtInc(TYCLASS_QuarvoOpenDocumentText::MacroParameter(Params, QStringLiteral("LAYOUT")));
        SetProcessingToken(true, FToken);
    }
    // Hands back the token kept since the constructor. As the step lives inside the try block,
    // this happens before a handler logs the error.
    ~TLayoutMacroStep() { SetProcessingToken(false, FToken); }
    TLayoutMacroStep(const TLayoutMacroStep&) = delete;
    TLayoutMacroStep& operator=(const TLayoutMacroStep&) = delete;

private:
    QString FToken;
};

}  // namespace

void TYCLASS_QuarvoOpenDocumentText::ProduceLayoutImages(const QString& DatabaseName)
{
    // Repeats are kept, so each occurrence of an image macro gets its own request.
    const QStringList macros = FindMacros(ImageMacroPattern, false);
    const TLayoutPassScope pass(int(macros.size()));
    for (const QString& macro : macros) {
        // The try block stands inside the loop, so a failing macro is logged and the next one
        // still gets its turn.
        try {
            const QStringList params = MacroParameters(macro);
            const TLayoutMacroStep step(params);
            const QString path = GetPicturePath(macro);
            QString extension;
            const int type = GetImageType(path, extension);
            const QString upper = extension.toUpper();
            // An unknown extension only adds a warning; the request is still built, with the type
            // from GetImageType. ".WMF" is accepted here although it shares that type.
            if (upper != QLatin1String(".JPG") && upper != QLatin1String(".PNG") &&
                upper != QLatin1String(".EMF") && upper != QLatin1String(".WMF"))
                FODTChangeProtocols->AddProtocol(odtmt_ImageFormat, odtmet_warning, path,
                                                 GetResStringFmt(8391, {extension}));
            LayoutRequests.append(BuildLayoutRequest(params, DatabaseName, true, type));
        } catch (const EQuarvoError& e) {
            FODTChangeProtocols->AddProtocol(odtmt_ProduceImage, odtmet_error, macro,
                                             e.Errors().join(QLatin1Char(' ')));
            // A cancel is asked about only after a failure. Requests collected so far stay in the
            // list, and without a handler the pass goes on.
            if (OnCancelQuery && OnCancelQuery()) return;
        }
    }
}

void TYCLASS_QuarvoOpenDocumentText::ProduceLayoutTexts(const QString& DatabaseName)
{
    // Each distinct macro is taken once, since one request covers its repeats and MarkMacro below
    // marks all occurrences together.
    const QStringList macros = FindMacros(TextMacroPattern, true);
    const TLayoutPassScope pass(int(macros.size()));
    for (const QString& macro : macros) {
        try {
            const QStringList params = MacroParameters(macro);
            const TLayoutMacroStep step(params);
            LayoutRequests.append(BuildLayoutRequest(params, DatabaseName, false, 0));
        } catch (const EQuarvoError& e) {
            const QString message = e.Errors().join(QLatin1Char(' '));
            FODTChangeProtocols->AddProtocol(odtmt_ProduceText, odtmet_error, macro, message);
            // Unlike a failed image, a failed text is also marked in the document, with the
            // message behind the macro.
            MarkMacro(macro, message, QString(), true, false);
            if (OnCancelQuery && OnCancelQuery()) return;
        }
    }
}

// Only the database name is used; the unnamed parameters have no effect. Requests of an earlier
// call are dropped, and those for images come before those for texts.
void TYCLASS_QuarvoOpenDocumentText::ProduceLayouts(const QString& ADatabaseName, const QString&,
                                                    const QString&, bool)
{
    LayoutRequests.clear();
    ProduceLayoutImages(ADatabaseName);
    ProduceLayoutTexts(ADatabaseName);
}

void TYCLASS_QuarvoOpenDocumentText::SaveToFile(const QString& AFileName)
{
    // An empty name would write over the template itself.
    if (AFileName.isEmpty()) throw EQuarvoError::CreateResFmt(1709, {QString()});
    if (!IsOpen()) throw EQuarvoError::CreateStr(QStringLiteral("No document is open."));
    // Both texts go back into the extract folder, and then everything in it is packed. Pictures
    // and other parts thus reach the new file unchanged, as would any other file placed in that
    // folder.
    WriteUtf8File(FExtractFolder + QStringLiteral("content.xml"), FDocument);
    WriteUtf8File(FExtractFolder + QStringLiteral("styles.xml"), FStyles);

    QStringList entries;
    QDirIterator it(FExtractFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    const QDir base(FExtractFolder);
    while (it.hasNext())
        entries.append(base.relativeFilePath(it.next()));
    // The directory iterator promises no order; sorting gives the same entry order on each save.
    std::sort(entries.begin(), entries.end());
    // ODF packaging: "mimetype" first, stored, so that readers can sniff the type.
    if (entries.removeAll(QStringLiteral("mimetype")) > 0) entries.prepend(QStringLiteral("mimetype"));

    // Written beside the target and moved over it only when complete.
    const QString temp = AFileName + QStringLiteral(".part");
    // Clears away what an interrupted save may have left under this name.
    QFile::remove(temp);
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) throw EQuarvoError::CreateResFmt(1709, {AFileName});
    for (const QString& entry : entries) {
        const QByteArray path = QFile::encodeName(FExtractFolder + entry);
        // libzip reads the file only during zip_close, so the extract folder has to stay untouched
        // until then.
        zip_source_t* source = zip_source_file(archive.get(), path.constData(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(archive.get(), entry.toUtf8().constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        if (index < 0) {
            // A successful zip_file_add hands the source over to the archive. Only when adding
            // failed must it be freed here; after a success that would free it twice.
            if (source) zip_source_free(source);
            throw EQuarvoError::CreateResFmt(1044, {FExtractFolder + entry});
        }
        const bool stored = entry == QLatin1String("mimetype");
        zip_set_file_compression(archive.get(), zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
    }
    // zip_close frees the archive only on success, which is why the pointer is released afterwards
    // without a further call. After a failure the archive still exists, and ZipCloser discards it
    // as the exception leaves.
    if (zip_close(archive.get()) != 0) {
        QFile::remove(temp);
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
    }
    (void)archive.release();
    // QFile::rename does not overwrite an existing file, so the old target has to go first.
    QFile::remove(AFileName);
    if (!QFile::rename(temp, AFileName)) {
        QFile::remove(temp);
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
    }
}

// The answers to the placeholders are kept, so the document can be produced again without asking
// anew. The saved copies are older than the mark styles, so PrepareDocument has to run again if
// marks are wanted.
void TYCLASS_QuarvoOpenDocumentText::ResetDocument()
{
    FDocument = FDocumentSave;
    FStyles = FStylesSave;
    FODTChangeProtocols->FreeAll();
    LayoutRequests.clear();
}

void TYCLASS_QuarvoOpenDocumentText::CloseDocument()
{
    // A folder chosen by the caller is left alone; only a temporary one is deleted with its
    // contents.
    if (FIsTempFolder && !FExtractFolder.isEmpty() && QFileInfo(FExtractFolder).isDir())
        QDir(FExtractFolder).removeRecursively();
    FTempDir.reset();
    FIsTempFolder = false;
    FExtractFolder.clear();
    FFileName.clear();
    FDocument.clear();
    FDocumentSave.clear();
    FStyles.clear();
    FStylesSave.clear();
    LayoutRequests.clear();
    // InitProperties creates both collections, so the tests cover a close before it has run.
    if (FODTChangeProtocols) FODTChangeProtocols->FreeAll();
    if (FInputPropertiesValues) FInputPropertiesValues->FreeAll();
}
