/*
 * Holds the publications read from the configuration folder, decides whether one is offered on a
 * tree node, and supplies the base behaviour of their steps. ReadFromConfig fills the list file by
 * file and keeps the error text of a file that did not load; CheckPublicationConditions later
 * refuses such an entry. A step finds the run it belongs to through its parent chain, which is how
 * a run copy is told from the stored configuration. The program's list is reached through one
 * global pointer.
 */
#include "model/publications/TYClass_Publication.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/publications/TYClass_SQLParams.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

QUARVO_CLASS_IMPL(TYClass_PublicationConfig)
QUARVO_ITEMS_IMPL(TYClass_PublicationConfig)
QUARVO_CLASS_IMPL(TYClass_PublicationWebConfig)
QUARVO_ITEMS_IMPL(TYClass_PublicationWebConfig)
QUARVO_CLASS_IMPL(TYClass_PublicationElements)
QUARVO_ITEMS_IMPL(TYClass_PublicationElements)
QUARVO_CLASS_IMPL(TYClass_PublicationElement)
QUARVO_ITEMS_IMPL(TYClass_PublicationElement)
QUARVO_CLASS_IMPL(TYClass_Publication)
QUARVO_ITEMS_IMPL(TYClass_Publication)
QUARVO_CLASS_IMPL(TYClass_Publications)
QUARVO_ITEMS_IMPL(TYClass_Publications)

namespace {

// Not owned here: nothing in this file deletes the list, so whoever installs it has to keep it
// alive while it is installed.
TYClass_Publications* GPublications = nullptr;

const char* const kPublicationStreamID = "Quarvo-Publication";

}  // namespace

TYClass_Publications* QuarvoPublications()
{
    return GPublications;
}

void SetQuarvoPublications(TYClass_Publications* List)
{
    GPublications = List;
}

QString QuarvoPublicationFileName(const QString& ConfigFolder, const QString& Name)
{
    // Trimming comes first, so a name of blanks counts as empty and raises 5109, while " Export "
    // becomes "Export.YPC" in the folder.
    const QString name = Name.trimmed();
    // The name is joined into a path: a separator or ".." would write the
    // file outside the configuration folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QStringLiteral("..")) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        throw EQuarvoError::CreateRes(5109);
    return QDir(ConfigFolder).filePath(name + QStringLiteral(".YPC"));
}

// ---- Configuration ---------------------------------------------------------------------

void TYClass_PublicationConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationConfig::GetUserClassName() const
{
    return GetResString(3477);
}

void TYClass_PublicationWebConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationWebConfig::GetUserClassName() const
{
    return GetResString(11131);
}

void TYClass_PublicationElements::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PublicationElements::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The base class is given because the list mixes step classes, such as the SQL step and the
    // close-database step; Element() casts each item back.
    CollectionOptions.CollectionClass = &TY_Quarvo::QClass;
    CollectionOptions.CollectionFrameOption =
        tcfb_addnewclassinstance | tcfb_SpecialButtonSet | tcfb_SearchPanel;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_PublicationElements::GetUserClassName() const
{
    return GetResString(2211);
}

TYClass_PublicationElement* TYClass_PublicationElements::Element(int Index) const
{
    return QuarvoCast<TYClass_PublicationElement>(At<TY_Quarvo>(Index));
}

// ---- Elements --------------------------------------------------------------------------

void TYClass_PublicationElement::InitProperties()
{
    inherited::InitProperties();
    // Active is switched on just when InitItems reports the item as newly created, so a new step
    // takes part in runs without further setting.
    if (InitItems(QItems).Created(QIdent::Active)) SetActive(true);
}

bool TYClass_PublicationElement::Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node)
{
    Q_UNUSED(Database);
    Q_UNUSED(Node);
    // A step without an action of its own reports success, because false would stop the whole run.
    return true;
}

TYClass_PublicationMethodUserConfig* TYClass_PublicationElement::RunMethod() const
{
    // The static_cast relies on GetParentClass having searched for exactly this class. A step of
    // the stored configuration has no run method above it and gets null, which InExecuteMode turns
    // into false.
    return static_cast<TYClass_PublicationMethodUserConfig*>(
        GetParentClass(TYClass_PublicationMethodUserConfig::QClass));
}

bool TYClass_PublicationElement::InExecuteMode() const
{
    return RunMethod() != nullptr;
}

QString TYClass_PublicationElement::ParseIDs(const IQuarvoPublicationNode* Node, const QString& Text)
{
    if (!Node) return Text;
    // The identifiers are written into statements: only the characters a
    // project or inventory ID may have pass.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]*$"));
    const QString project = Node->PRJ_ID();
    const QString inventory = Node->INV_ID();
    // An empty ID passes this check and simply removes its placeholder from the text.
    if (!safe.match(project).hasMatch() || !safe.match(inventory).hasMatch())
        throw EQuarvoError::CreateRes(5109);
    // With project "P1" and location 12, "PRJ='$prjid$' AND LOC=$LOCID$" becomes "PRJ='P1' AND
    // LOC=12". The accepted IDs cannot contain "$", so an inserted value never brings in a
    // placeholder of its own.
    QString s = Text;
    s.replace(QStringLiteral("$PRJID$"), project, Qt::CaseInsensitive);
    s.replace(QStringLiteral("$LOCID$"), QString::number(Node->LOC_ID()), Qt::CaseInsensitive);
    s.replace(QStringLiteral("$INVID$"), inventory, Qt::CaseInsensitive);
    return s;
}

QString TYClass_PublicationElement::ParsedName(const IQuarvoPublicationNode* Node) const
{
    // GetUserClassName is virtual, so an SQL step contributes its configured name, and
    // placeholders typed into that name are filled in for the node.
    return ParseIDs(Node, GetUserClassName());
}

// ---- The publication -------------------------------------------------------------------

void TYClass_Publication::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Publication::InitRuntime()
{
    inherited::InitRuntime();
    // Both fields describe the loaded file and not the configuration, so they are run-time state
    // outside the item list.
    FileName.clear();
    LoadException.clear();
}

QString TYClass_Publication::GetUserClassName() const
{
    // A publication without a localized name is shown under the general resource text.
    const QString name = YOMNameLocalizeStrings()->GetUIString();
    return name.isEmpty() ? GetResString(1042) : name;
}

TYClass_SQLParamsDef* TYClass_Publication::GetSQLParamsDef() const
{
    return SQLParamsDef();
}

QString TYClass_Publication::HintText() const
{
    return MethodHintLocalizeStrings()->GetUIString();
}

void TYClass_Publication::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QString::fromLatin1(kPublicationStreamID);
    Idf.STM_SVHi = Idf.STM_LVHi = 1;
    Idf.STM_SVLo = Idf.STM_LVLo = 1;
}

bool TYClass_Publication::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // The publication's own set goes first, followed by the sets of the active SQL steps. Inactive
    // steps are left out, so their names may clash until they are switched on.
    QList<TYClass_SQLParamsDef*> sets{SQLParamsDef()};
    for (int i = 0; i < Elements()->Count(); ++i)
        if (auto* sql = QuarvoCast<TYClass_PublicationElementSQLExecute>(Elements()->Element(i)))
            if (sql->Active()) sets.append(sql->GetSQLExecute()->GetSQLParamsDef());
    // One set of upper-case names is shared by all parameter sets, so a clash between two sets is
    // found as well as one inside a set. With "Year" in the publication and "YEAR" in an active
    // step, the second lookup finds "YEAR" and error 8331 names the step's spelling.
    QSet<QString> names;
    for (TYClass_SQLParamsDef* set : sets) {
        QString duplicate;
        TYClass_SQLParams* params = set->GetSQLParams();
        for (int i = 0; i < params->Count(); ++i) {
            const QString name = params->Param(i)->ParamName().toUpper();
            if (names.contains(name))
                duplicate = params->Param(i)->ParamName();
            else
                names.insert(name);
        }
        // The first set with a clash ends the check; if it has several, the last one found is
        // reported. ValidInfo is left untouched when all names differ.
        if (!duplicate.isEmpty()) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorNumber = 8331;
            ValidInfo.ErrorMessage = GetResStringFmt(8331, {duplicate});
            return false;
        }
    }
    return true;
}

QByteArray TYClass_Publication::MethodIconPNG() const
{
    const TQuarvoStream* data = MethodIconData();
    return data ? data->Bytes() : QByteArray();
}

void TYClass_Publication::SetMethodIconPNG(const QByteArray& PNG)
{
    // Clearing the icon passes an empty array, which stores an empty stream instead of removing
    // it; MethodIconPNG returns an empty array in either case.
    SetMethodIconData(std::make_unique<TQuarvoStream>(PNG));
}

bool TYClass_Publication::CheckPublicationConditions(TYClass_Database* Database,
                                                     IQuarvoPublicationNode* Node) const
{
    // The tests that need no database query come first, and any failed test hides the publication
    // without an error message.
    if (!LoadException.isEmpty() || !Node) return false;
    const quint16 nodeClass = Node->PublicationNodeClassID();
    // The publication is offered just on the node classes listed in its configuration, so an empty
    // list offers it nowhere.
    if (!Config()->YOMClassIDs()->HasID(nodeClass)) return false;
    if (nodeClass == QuarvoPublicationNode_Database && (!Database || !Database->IsOpen())) return false;
    const QString conditions = Config()->DatabaseConditions();
    if (!conditions.trimmed().isEmpty()) {
        // Conditions can be tested only against a database, so a publication that has some is not
        // offered without one.
        if (!Database) return false;
        QStringList lines;
        // "\r\n" stands first in the pattern so that it counts as one break. The text "A\r\n\r\n B
        // " splits into "A", "" and " B ", and the lines passed on are "A" and "B".
        for (const QString& line : conditions.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
        if (!Database->INFO_CheckConfigConditions(lines)) return false;
    }
    // A step the user may not run hides the publication from the user.
    for (int i = 0; i < Elements()->Count(); ++i)
        if (auto* sql = QuarvoCast<TYClass_PublicationElementSQLExecute>(Elements()->Element(i)))
            if (sql->Active() && !sql->GetUserRestrictions()->GetCurrentUserAllowed()) return false;
    // Expanding a query node changes the node and may be costly, so it comes last, when every
    // other test has passed.
    if (nodeClass == QuarvoPublicationNode_ObjectQuery || nodeClass == QuarvoPublicationNode_MesQuery)
        Node->ExecutedObjectQueryNeeded();
    return true;
}

bool TYClass_Publication::CloseDatabaseAfterExecute() const
{
    // One active close step anywhere in the list is enough; its position does not matter.
    for (int i = 0; i < Elements()->Count(); ++i)
        if (auto* close = QuarvoCast<TYClass_PublicationElementCloseDatabase>(Elements()->Element(i)))
            if (close->Active()) return true;
    return false;
}

// ---- The list --------------------------------------------------------------------------

void TYClass_Publications::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Publications::ReadFromConfig(const QString& ConfigFolder)
{
    // The list is not cleared first, so calling this again appends the files a second time. An
    // empty folder name is refused because QDir would take it as the current directory.
    if (ConfigFolder.isEmpty()) return;
    const QDir dir(ConfigFolder);
    if (!dir.exists()) return;
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.YPC"), QStringLiteral("*.ypc")}, QDir::Files, QDir::Name);
    QStringList seen;
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        // Both spellings of the extension are searched, and this check keeps a path that turns up
        // twice from becoming two entries.
        if (seen.contains(path)) continue;
        seen.append(path);
        // The entry is appended before loading, so a broken file keeps its place in the list and
        // does not stop the files after it.
        auto* publication = AddClassToCollection<TYClass_Publication>();
        publication->FileName = path;
        try {
            publication->LoadQuarvoClassFromFile(path, true);
        } catch (...) {
            publication->LoadException = GetQuarvoErrorText(std::current_exception(), false);
        }
        // Set again after loading, because InitRuntime clears FileName; the entry keeps its path
        // whether or not the load succeeded.
        publication->FileName = path;
    }
}

void TYClass_Publications::ReadFromConfig()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a program configuration the list stays as it is.
    if (config) ReadFromConfig(config->ConfigSystem()->ConfigFolder());
}
