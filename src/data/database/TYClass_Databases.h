// The configured databases of the program: one TYClass_Database per ".CON"
// file of the configuration folder (the system databases), then, when the
// configuration allows user databases, one per key "Database\<name>" of the
// user's registry with a connection. Databases are found by name without
// regard to case; finding one opens nothing.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_Quarvo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDO_Types.h"

#include <QHash>
#include <QString>

class TYClass_ProjectParams;
class TYE_CustomListViewHandler;

#define TYClass_Databases_ITEMS(X) X(COLLECTION, TYClass_Database, "")

class TYClass_Databases : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Databases, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Databases)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_Database* DatabaseAt(int Index) const { return At<TYClass_Database>(Index); }

    // RefreshConfigDataBases the first time; later calls change nothing.
    void InitConfigDataBases();
    // Closes and frees every database, then reads them again: one FireDAC
    // database per ".CON" file (tree group from its settings), then, with
    // the configuration's UserDatabases, one per registry key whose value
    // "FireDACConnection" (FireDAC) or else "ADOConnection" (ADO) is not
    // empty. Settings that cannot be read leave their database listed;
    // opening it raises what reading them raised.
    void RefreshConfigDataBases();
    // A new database with its physical link: the system databases first,
    // each group in name order (case ignored). A name in use gets " [1]",
    // " [2]" ... and DuplicateName; the link keeps the configured name, the
    // key of its settings. The tree group and the user-registry flag go into
    // the settings; a system database on the configuration's hidden list is
    // not shown in the tree. Result: the position of the new database.
    int AddDatabase(TYDO_DataBaseType Kind, const QString& Name, bool UserRegistry, const QString& TreeGroup);
    // The name, or the first of name + " [1]", " [2]" ... that no database
    // bears (case ignored).
    QString GetUniqueDatabaseName(const QString& Name) const;
    // Removes and frees the database of that name (case ignored); nothing
    // when there is none.
    void DeleteDataBase(const QString& Name);
    // The database of that name (case ignored), open or not; null when
    // there is none. Opens nothing.
    TYClass_Database* FindDataBase(const QString& Name) const;
    // The database of that name, opened: 2465 (name) when there is none,
    // 2729 (name) when a check refused the opening; opening errors pass on.
    TYClass_Database* DataBaseNeed(const QString& Name);
    // For an unattended request: the database of that name opened with that
    // login and no dialog (one already open is answered as it is). Errors
    // pass on with the password taken out of every line.
    TYClass_Database* WebServiceDataBaseNeeded(const QString& Name, const QString& UserName,
                                               const QString& Password);
    // When no database has the name, the user is asked for one (through the
    // installed dialogs; none installed: nothing is chosen). The choice is
    // kept for that name until ResetChooseRenameDatabases. True when the
    // name was changed.
    bool CheckChooseDatabaseName(QString& DatabaseName);
    void ResetChooseRenameDatabases() { FChosenNames.clear(); }
    // CheckChooseDatabaseName, then DataBaseNeed of the (changed) name;
    // DatabaseNameChanged tells whether another database was chosen.
    TYClass_Database* ProjectDatabaseNeeded(QString& DatabaseName, bool& DatabaseNameChanged);
    // Moves Params to another database and project: they become the stored
    // parameters of that project (its ID, name, options, GUID ... as that
    // database holds them) with the database's name, and DatabaseNameChanged
    // is cleared. The database is opened when needed; 2465 (name) when there
    // is none, 2466 (project ID) when it has no such project the user may
    // see. Params are unchanged when it raises.
    void ChangeProjectParams(const QString& DatabaseName, const QString& ProjectID,
                             TYClass_ProjectParams& Params);
    // One item per database whose connection kind is in the set (bit 1 <<
    // kind), carrying the database, with its name as the caption.
    void ListViewUI_AddDatabases(TYE_CustomListViewHandler& Handler, quint32 Kinds);

private:
    bool FConfigRead = false;
    // A missing name -> the database the user chose instead.
    QHash<QString, QString> FChosenNames;
};

// The password taken out of the error's message and lines (each occurrence
// becomes "***"); an empty password changes nothing.
void QuarvoScrubSecret(EQuarvoError& Error, const QString& Secret);
