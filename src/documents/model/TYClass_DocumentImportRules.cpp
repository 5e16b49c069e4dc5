/*
 * Turns file names into object names and depth or suffix values by means of named regular
 * expression rules, and loads, saves and downloads the lists of such rules. A rule supplies the
 * pattern and, through its type, the keys to look for; ProcessExpression runs one rule over a list
 * of files and adds one result for each match. Results keep keys and values in two parallel lists,
 * from which document names are built. Rule lists can be read with or without a stream header, and
 * a flag on the list carries that difference between loading and GetStmIdf. Loading and
 * downloading both read into a separate list first, so bad data does not reach the rules or file
 * in use.
 */
#include "documents/model/TYClass_DocumentImportRules.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/EQuarvoError.h"
#include "foundation/download/Quarvo_HTTP.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_DocumentImportRegExStandard)
QUARVO_ITEMS_IMPL(TYClass_DocumentImportRegExStandard)
QUARVO_CLASS_IMPL(TYClass_DocumentImportRegExStandards)
QUARVO_ITEMS_IMPL(TYClass_DocumentImportRegExStandards)
QUARVO_CLASS_IMPL(TYClass_DocImportDepth)
QUARVO_ITEMS_IMPL(TYClass_DocImportDepth)
QUARVO_CLASS_IMPL(TYClass_DocImportDepths)
QUARVO_ITEMS_IMPL(TYClass_DocImportDepths)

namespace {

// These keys must stay upper case: ProcessExpression converts the group names of a pattern to
// upper case before looking them up, so a key in mixed case would find nothing.
const QString KeyDepthFrom = QStringLiteral("DEPTHFROM");
const QString KeyDepthTo = QStringLiteral("DEPTHTO");
const QString KeySuffix = QStringLiteral("SUFFIX");
const QString KeyObjectName = QStringLiteral("OBJECTNAME");

QStringList KeysOf(TDIRSType Type)
{
    // Each type other than dirs_Depth gets the suffix key. The object name is not listed here
    // because a result stores it apart from its parameters.
    return Type == dirs_Depth ? QStringList{KeyDepthFrom, KeyDepthTo} : QStringList{KeySuffix};
}

QRegularExpression CompileRule(const QString& Pattern)
{
    // The option makes the pattern's text ignore case, but not its group names, which
    // ProcessExpression handles itself. A bad pattern does not throw here; callers have to ask
    // isValid.
    return QRegularExpression(Pattern.trimmed(), QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

QString DocImportObjectKey(const QString& ObjectName)
{
    // Gives names that differ only in case one hash key: "BOHRUNG 1" and "Bohrung 1" both become
    // "bohrung 1".
    return ObjectName.toCaseFolded();
}

// ---- One rule ----------------------------------------------------------------------------

void TYClass_DocumentImportRegExStandard::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DocumentImportRegExStandard::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class leaves the flag as it was.
    if (const auto* rule = dynamic_cast<const TYClass_DocumentImportRegExStandard*>(Source))
        FWithOutStreamVersion = rule->FWithOutStreamVersion;
}

QString TYClass_DocumentImportRegExStandard::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(8960) : Name();
}

TY_Variant TYClass_DocumentImportRegExStandard::GetSortValue() const
{
    return TY_Variant(Name());
}

bool TYClass_DocumentImportRegExStandard::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Only looks for the key words somewhere in the text, in either case; whether the pattern
    // compiles is a separate question that PatternError answers. A depth rule needs all three
    // words, another rule just SUFFIX and OBJECTNAME.
    const QString text = RegEx();
    auto has = [&](const QString& Word) { return text.contains(Word, Qt::CaseInsensitive); };
    const bool depth = DIRSType() == dirs_Depth;
    const bool ok = depth ? has(KeyDepthFrom) && has(KeyDepthTo) && has(KeyObjectName)
                          : has(KeySuffix) && has(KeyObjectName);
    if (!ok) {
        const qint32 id = depth ? 5567 : 8733;
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = id;
        ValidInfo.ErrorMessage = GetResString(quint32(id));
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

TYClass_DocumentImportRegExStandards* TYClass_DocumentImportRegExStandard::RuleList() const
{
    // Null when the rule has no parent or its parent is not a rule list.
    return dynamic_cast<TYClass_DocumentImportRegExStandards*>(ParentQuarvo);
}

QString TYClass_DocumentImportRegExStandard::PatternError() const
{
    const QRegularExpression expression = CompileRule(RegEx());
    return expression.isValid() ? QString() : expression.errorString();
}

QStringList TYClass_DocumentImportRegExStandard::ParameterKeys() const
{
    return KeysOf(DIRSType());
}

void SetStandardExampleRule(TYClass_DocumentImportRegExStandard& Rule)
{
    Rule.SetName(QStringLiteral("Tiefenorientierte Dokumente"));
    // For the example below, ObjectName is "Bohrung 1", DepthFrom "00.00" and DepthTo "2.00". The
    // object name cannot contain an underscore, and DepthFrom needs digits on both sides of a
    // point, while DepthTo may also be a plain "2".
    Rule.SetRegEx(QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+\.\d+)-(?<DepthTo>\d+\.*\d*)$)"));
    Rule.SetExample(QStringLiteral("Bohrung 1_00.00-2.00"));
    Rule.SetDIRSType(dirs_Depth);
}

// ---- The rule list -----------------------------------------------------------------------

void TYClass_DocumentImportRegExStandards::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DocumentImportRegExStandards::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* list = dynamic_cast<const TYClass_DocumentImportRegExStandards*>(Source)) {
        FWithOutStreamVersion = list->FWithOutStreamVersion;
        FLoadedFromFile = list->FLoadedFromFile;
    }
}

QString TYClass_DocumentImportRegExStandards::GetUserClassName() const
{
    return GetResString(5586);
}

void TYClass_DocumentImportRegExStandards::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 5586;
    CollectionOptions.MinItemCount = 0;
}

bool TYClass_DocumentImportRegExStandards::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    Q_UNUSED(ValidInfo);
    // Checking the list also sorts it, so rule indexes taken before this call may point to other
    // rules afterwards. The rules themselves are not checked here.
    SortUpByValue(1, false);
    return true;
}

void TYClass_DocumentImportRegExStandards::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    // The flag works once: this const method clears it while answering with an empty identifier,
    // and the next call gives the real one. Whoever needs the headerless answer again must set the
    // flag again, as LoadQuarvoClassFromStream does.
    if (FWithOutStreamVersion) {
        FWithOutStreamVersion = false;
        Idf = TSTMIdf();
        return;
    }
    Idf = QuarvoStmIdf(u"Quarvo-DocumentImportRegExStandards");
}

void TYClass_DocumentImportRegExStandards::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    const TSTMIdf idf = QuarvoStmIdf(u"Quarvo-DocumentImportRegExStandards");
    const qint64 start = S.Position();
    // An object record starts with its marker; a header with the old class
    // ID (0 here) and the identifier's length.
    const bool headerless =
        S.Size() - start > 0 && quint8(S.Memory()[start]) == quint8(ptObject) && !S.HasCorrectHeader(idf);
    if (!headerless) S.CheckStream(idf);
    // Back to the start whatever the checks above have read, because the inherited load has to see
    // the data from its first byte.
    S.SetPosition(start);
    // The inherited load consumes a header only when GetStmIdf gives one.
    FWithOutStreamVersion = headerless;
    try {
        inherited::LoadQuarvoClassFromStream(S);
    } catch (...) {
        // Without this, a failed load would leave the flag set and the next GetStmIdf call would
        // answer with an empty identifier.
        FWithOutStreamVersion = false;
        throw;
    }
    // Set again because GetStmIdf clears the flag when it is asked during the load; the list thus
    // remembers which form it was read from.
    FWithOutStreamVersion = headerless;
}

TYClass_DocumentImportRegExStandard* TYClass_DocumentImportRegExStandards::Rule(int Index) const
{
    // Null for an index out of range, and also for an item of another class.
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocumentImportRegExStandard*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_DocumentImportRegExStandard* TYClass_DocumentImportRegExStandards::FindRule(const QString& Name) const
{
    // The first match wins when names repeat, and case is ignored. Null means no rule has this
    // name.
    for (int i = 0; i < Count(); ++i)
        if (Rule(i)->Name().compare(Name, Qt::CaseInsensitive) == 0) return Rule(i);
    return nullptr;
}

TYClass_DocumentImportRegExStandard* TYClass_DocumentImportRegExStandards::DefaultRule() const
{
    for (int i = 0; i < Count(); ++i)
        if (Rule(i)->IsDefault()) return Rule(i);
    return nullptr;
}

void TYClass_DocumentImportRegExStandards::RemoveDefault()
{
    // Clears just the flag that DefaultRule finds; a further flagged rule would then be the
    // default.
    if (TYClass_DocumentImportRegExStandard* rule = DefaultRule()) rule->SetIsDefault(false);
}

void TYClass_DocumentImportRegExStandards::LoadConfigFile(const QString& FileName, TDIRSTypes Types,
                                                          bool ForceLoad)
{
    // Without ForceLoad, a list that was loaded once is not read again. A missing file is no
    // error: the present rules simply stay.
    if ((FLoadedFromFile && !ForceLoad) || !QFileInfo(FileName).isFile()) return;
    // Read into a list of its own first, so that a bad file leaves the rules.
    QuarvoPtr<TYClass_DocumentImportRegExStandards> loaded =
        TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    loaded->LoadQuarvoClassFromFile(FileName, false);
    // Types of 0 means no filter. The loop runs backwards so that removing an item does not shift
    // the ones still to be visited.
    if (Types != 0)
        for (int i = loaded->Count() - 1; i >= 0; --i)
            if (!(Types & DIRSTypeSet(loaded->Rule(i)->DIRSType()))) loaded->AtFree(i);
    // From here on the old rules are gone, so everything that can reject the file has to come
    // before this.
    Clear();
    MoveCollectionClassItems(loaded.get());
    FWithOutStreamVersion = loaded->FWithOutStreamVersion;
    // Set last, so a load that throws leaves the list open to another try.
    FLoadedFromFile = true;
}

void TYClass_DocumentImportRegExStandards::SaveConfigFile(const QString& FileName)
{
    SaveQuarvoClassToFile(FileName);
}

// ---- Match results ----------------------------------------------------------------------

void TYClass_DocImportDepth::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DocImportDepth::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* depth = dynamic_cast<const TYClass_DocImportDepth*>(Source)) {
        FParamKeys = depth->FParamKeys;
        FParamValues = depth->FParamValues;
    }
}

TY_Variant TYClass_DocImportDepth::GetSortValue() const
{
    return TY_Variant(ObjectName());
}

void TYClass_DocImportDepth::PrepareStructure(const TYClass_DocumentImportRegExStandard& Rule)
{
    // Keys and values must keep the same length and order, since the other methods use one index
    // for both. The values start out empty.
    FParamKeys = Rule.ParameterKeys();
    FParamValues = QStringList(FParamKeys.size(), QString());
}

QString TYClass_DocImportDepth::Param(const QString& Key) const
{
    // Keys are compared with case: "DEPTHFROM" is found, "DepthFrom" gives an empty string.
    const qsizetype index = FParamKeys.indexOf(Key);
    return index < 0 ? QString() : FParamValues.at(index);
}

void TYClass_DocImportDepth::SetParam(const QString& Key, const QString& Value)
{
    const qsizetype index = FParamKeys.indexOf(Key);
    if (index >= 0) {
        FParamValues[index] = Value;
        return;
    }
    // An unknown key is added to both lists, and its value then also becomes part of
    // GetDocumentName.
    FParamKeys.append(Key);
    FParamValues.append(Value);
}

QString TYClass_DocImportDepth::GetDocumentName(const QString& DocumentName) const
{
    QString name = DocumentName;
    // Values follow in key order: "Log" with depths "00.00" and "2.00" becomes "Log_00.00_2.00".
    // An empty value still adds its underscore.
    for (const QString& value : FParamValues)
        name += QLatin1Char('_') + value;
    return name;
}

bool TYClass_DocImportDepth::DepthValue(const QString& Key, double& Value) const
{
    const QString text = Param(Key).trimmed();
    // A missing or blank parameter returns false and leaves Value untouched, so callers can tell
    // it from a depth of 0.
    if (text.isEmpty()) return false;
    return TryStrToFloatPointOut(text, Value);
}

void TYClass_DocImportDepths::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DocImportDepths::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

TYClass_DocImportDepth* TYClass_DocImportDepths::Result(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_DocImportDepth*>(AtQuarvo(Index)) : nullptr;
}

void TYClass_DocImportDepths::ProcessExpression(const QStringList& FileList,
                                                const TYClass_DocumentImportRegExStandard* Rule,
                                                bool WholeNames)
{
    // Old results and errors go first, so a null rule or a bad pattern leaves no results from an
    // earlier run.
    Clear();
    RuleErrors.clear();
    if (!Rule) return;
    const QRegularExpression expression = CompileRule(Rule->RegEx());
    if (!expression.isValid()) {
        // The empty file name marks an error that concerns the rule as a whole and not one file.
        RuleErrors.append({QString(), expression.errorString()});
        return;
    }
    // Group indexes by upper-case name: the pattern keeps the case it was
    // written in, the lookup ignores it. Worked out once for all files.
    QHash<QString, int> groups;
    // The position in this list is the group's number, and unnamed groups, including group 0 for
    // the whole match, have empty names. The standard example rule gives OBJECTNAME 1, DEPTHFROM 2
    // and DEPTHTO 3.
    const QStringList names = expression.namedCaptureGroups();
    for (int i = 0; i < names.size(); ++i)
        if (!names.at(i).isEmpty() && !groups.contains(names.at(i).toUpper()))
            groups.insert(names.at(i).toUpper(), i);
    // A group the pattern lacks becomes -1, which the text lambda below turns into an empty
    // string.
    const int objectGroup = groups.value(KeyObjectName, -1);
    const QStringList keys = Rule->ParameterKeys();
    std::vector<int> keyGroups;
    for (const QString& key : keys)
        keyGroups.push_back(groups.value(key, -1));
    auto text = [](const QRegularExpressionMatch& Match, int Group) {
        return Group < 0 ? QString() : Match.captured(Group);
    };
    for (const QString& file : FileList) {
        // Names come from Windows folders as well: either separator. The
        // subject ends before the last "." of the name.
        QStringView subject(file);
        if (!WholeNames) {
            // With no separator both searches give -1, and mid(0) keeps the whole name.
            const qsizetype slash = std::max(subject.lastIndexOf(u'/'), subject.lastIndexOf(u'\\'));
            subject = subject.mid(slash + 1);
            const qsizetype dot = subject.lastIndexOf(u'.');
            // A dot in first place is kept, so a name such as ".pdf" does not become empty.
            // "Bohrung 1_00.00-2.00.pdf" loses only its ending.
            if (dot > 0) subject = subject.left(dot);
        }
        const QRegularExpressionMatch match = expression.match(subject);
        if (!match.isValid()) {
            // PCRE2 gave up (its match limit): no answer is not "no match".
            RuleErrors.append(
                {file, QStringLiteral("%1: %2").arg(Rule->GetUserClassName(), subject.toString())});
            continue;
        }
        if (!match.hasMatch()) continue;
        auto* result = AddClassToCollection<TYClass_DocImportDepth>();
        result->PrepareStructure(*Rule);
        // The name is stored as it came in, with folder and ending, so the file can still be
        // found.
        result->SetFileName(file);
        result->SetObjectName(text(match, objectGroup));
        for (size_t k = 0; k < keyGroups.size(); ++k)
            result->SetParam(keys.at(qsizetype(k)), text(match, keyGroups[k]));
    }
}

void TYClass_DocImportDepths::GetCollectionByObjectName(const QString& ObjectName,
                                                        TYClass_DocImportDepths& Depths) const
{
    // Depths must be another list than this one, because it is emptied before the results are
    // read. It receives copies.
    Depths.Clear();
    for (int i = 0; i < Count(); ++i)
        if (Result(i)->ObjectName().compare(ObjectName, Qt::CaseInsensitive) == 0)
            Depths.AddClassCopyToCollection(Result(i));
}

QHash<QString, QList<TYClass_DocImportDepth*>> TYClass_DocImportDepths::ResultsByObjectName() const
{
    QHash<QString, QList<TYClass_DocImportDepth*>> map;
    map.reserve(Count());
    // The lists hold pointers to this collection's own items, not copies, so the map must not be
    // used after the items are cleared, as the next ProcessExpression does. Each list keeps the
    // order of the results.
    for (int i = 0; i < Count(); ++i)
        map[DocImportObjectKey(Result(i)->ObjectName())].append(Result(i));
    return map;
}

QString DocumentImportRuleURL(const QString& ServerAddress)
{
    QString server = ServerAddress.trimmed();
    // Trailing slashes go before the empty test, so an address of blanks and slashes alone counts
    // as not configured. An address that names its own scheme keeps it.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (server.isEmpty()) return QString();
    if (!server.contains(QStringLiteral("://"))) server.prepend(QStringLiteral("https://"));
    return server + QString::fromLatin1(DocumentImportRuleServerPath);
}

bool DownloadDocumentImportRules(const QString& ServerAddress, const QString& TargetFile, QString& ErrorText)
{
    ErrorText.clear();
    const QString url = DocumentImportRuleURL(ServerAddress);
    if (url.isEmpty()) {
        ErrorText = QStringLiteral("No update server is configured.");
        return false;
    }
    TQuarvoHTTPHelper http;
    http.SetOnError([&](const QString& Text) { ErrorText = Text; });
    TQuarvoStream body;
    if (!http.Get(url, &body, TQuarvoDownloadKind::Data)) {
        // Makes sure a failed download has some text to show, even if the helper reported none.
        if (ErrorText.isEmpty()) ErrorText = url;
        return false;
    }
    // The body must read as rules before it replaces the file.
    try {
        QuarvoPtr<TYClass_DocumentImportRegExStandards> check =
            TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
        // Reading has to begin at the first byte, wherever the download left the position.
        body.SetPosition(0);
        check->LoadQuarvoClassFromStream(body);
        // A body with bytes left over after the rules is refused too, even though its beginning
        // could be read.
        if (body.Position() != body.Size()) throw EQuarvoError::CreateRes(1631);
    } catch (const EPlatformError& e) {
        ErrorText = url + QStringLiteral(": ") + e.Message();
        return false;
    } catch (const std::exception& e) {
        ErrorText = url + QStringLiteral(": ") + QString::fromUtf8(e.what());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old rules file in place. The downloaded bytes are stored unchanged; the
    // check list is only for reading.
    QSaveFile file(TargetFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(body.Bytes()) != body.Size() || !file.commit()) {
        ErrorText = TargetFile + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}
