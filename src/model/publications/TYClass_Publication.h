// A publication: a named export job an administrator configures once (on
// which tree nodes it is offered, its SQL parameters and its steps), stored
// as a ".YPC" file of its own in the configuration folder (stream
// "Quarvo-Publication" 1.1), and the list of all publications read from
// there. A file that fails to load stays in the list with its error and is
// never offered.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QByteArray>
#include <QString>

class IQuarvoPublicationNode;
class TYClass_Database;
class TYClass_IDList;
class TYClass_LocalizeStrings;
class TYClass_PublicationElements;
class TYClass_PublicationConfig;
class TYClass_SQLParamsDef;

#define TYClass_PublicationConfig_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, DatabaseConditions, SetDatabaseConditions, "DatabaseConditions")  \
    X(CHILD, 2, TYClass_IDList, YOMClassIDs, "YOMClassIDs")

class TYClass_PublicationConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }
};

#define TYClass_PublicationWebConfig_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, StyleDescription, SetStyleDescription, "StyleDescription")

// Data only: kept in the file with the SQL step.
class TYClass_PublicationWebConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationWebConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationWebConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 508; }
};

#define TYClass_PublicationElements_ITEMS(X) X(COLLECTION, TY_Quarvo, "Items")

class TYClass_PublicationElement;

class TYClass_PublicationElements : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationElements, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationElements)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    // The item as an element, or null for an item of another class.
    TYClass_PublicationElement* Element(int Index) const;
};

#define TYClass_PublicationElement_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyByte, Boolean, Active, SetActive, "Active")

class TYClass_PublicationMethodUserConfig;

// The base of every step of a publication.
class TYClass_PublicationElement : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PublicationElement, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PublicationElement)
    void InitProperties() override;

    // The key of the run-time settings' frame, or null for none.
    virtual const TY_ClassInfo* GetExecuteOptionsClass() const { return nullptr; }
    // Runs the step on the node; false stops the whole run.
    virtual bool Execute(TYClass_Database* Database, IQuarvoPublicationNode* Node);
    virtual void BeforeCreateUserUI() {}
    virtual void AfterDestroyUserUI() {}

    // The run copy inside a run method, not the stored configuration.
    bool InExecuteMode() const;
    TYClass_PublicationMethodUserConfig* RunMethod() const;
    // The text with "$PRJID$", "$LOCID$" (decimal) and "$INVID$" of the node
    // filled in, case ignored; unchanged without a node. An identifier with
    // a character other than a letter, digit, "_" or "-" raises 5109: the
    // text may be a statement.
    static QString ParseIDs(const IQuarvoPublicationNode* Node, const QString& Text);
    QString ParsedName(const IQuarvoPublicationNode* Node) const;
    // The file the step wrote in this run (save steps); empty otherwise.
    virtual QString RuntimeExportFileName() const { return QString(); }
};

#define TYClass_Publication_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_LocalizeStrings, YOMNameLocalizeStrings, "YOMNameLocalizeStrings")                   \
    X(STREAM, 2, TY_PropertyStream, MethodIconData, SetMethodIconData, "MethodIconData")                     \
    X(CHILD, 3, TYClass_LocalizeStrings, MethodHintLocalizeStrings, "MethodHintLocalizeStrings")             \
    X(CHILD, 4, TYClass_PublicationConfig, Config, "Config")                                                 \
    X(CHILD, 5, TYClass_PublicationElements, Elements, "Elements")                                           \
    X(CHILD, 6, TYClass_SQLParamsDef, SQLParamsDef, "SQLParamsDef")

class TYClass_Publication : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_Publication, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Publication)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 492; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A parameter name defined twice (case ignored) among the publication's
    // set and those of its active SQL steps: 8331.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    TYClass_PublicationConfig* GetConfig() const { return Config(); }
    TYClass_PublicationElements* GetElements() const { return Elements(); }
    TYClass_SQLParamsDef* GetSQLParamsDef() const;
    QString HintText() const;

    // The PNG of the symbol; empty for none.
    QByteArray MethodIconPNG() const;
    void SetMethodIconPNG(const QByteArray& PNG);
    void MethodIconImageClear() { SetMethodIconPNG(QByteArray()); }

    // Offered on the node: loaded, bound to the node's class, an open
    // database for a database node, the database conditions met; a query
    // node is then expanded so that its result objects are present.
    bool CheckPublicationConditions(TYClass_Database* Database, IQuarvoPublicationNode* Node) const;
    bool CloseDatabaseAfterExecute() const;

    // Run time.
    QString FileName;
    QString LoadException;
};

#define TYClass_Publications_ITEMS(X) X(COLLECTION, TYClass_Publication, "Items")

class TYClass_Publications : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Publications, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Publications)
    void InitProperties() override;
    TYClass_Publication* Publication(int Index) const { return At<TYClass_Publication>(Index); }
    // Appends one publication per "*.YPC" file of the folder (no
    // subfolders, sorted by name); a file that fails to load is appended
    // with its LoadException. A folder that cannot be listed reads nothing.
    void ReadFromConfig(const QString& ConfigFolder);
    // The configuration folder of the program.
    void ReadFromConfig();
};

// The name typed for a new publication: trimmed, without a path separator
// or "..", which would put the file outside the configuration folder
// (raises 5109 otherwise). The file is Folder/Name.YPC.
QString QuarvoPublicationFileName(const QString& ConfigFolder, const QString& Name);

// The publications of the program, installed at start-up; null before.
TYClass_Publications* QuarvoPublications();
void SetQuarvoPublications(TYClass_Publications* List);
