// The catalogue of measurement-value extensions: the analysis methods with
// their standard references, the matrices and the laboratories a measured
// value may name. One global catalogue, SYSLIB + "MESVALEXT.SYS", which takes
// over the older "METHODEN.SYS" once; the value-extension frames offer its
// entries and show the name of a stored method number.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QString>

#define TYClass_MesValueMethod_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyInt32, Int32, Ident, SetIdent, "Ident")                                           \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, DIN, SetDIN, "DIN")                                               \
    X(VALUE, 4, TY_PropertyString, String, EU, SetEU, "EU")                                                  \
    X(VALUE, 5, TY_PropertyString, String, ISO, SetISO, "ISO")                                               \
    X(VALUE, 6, TY_PropertyString, String, Comment, SetComment, "Comment")

// One method; measured values refer to it by Ident.
class TYClass_MesValueMethod : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueMethod, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueMethod)
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override { return Name(); }
    qint32 GetImageIndex() const override { return 110; }
    TY_Variant GetSortValue() const override;
    // The highest Ident of the collection plus one.
    void AfterAddCollectionItem() override;
    // A name (8008); a number no other method with another name has (8007
    // naming the first of them; several of the same name are invalid without
    // a message); outside a collection invalid without a message.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // Name, directly followed by "[DIN]" when DIN is set and Name does not
    // contain "DIN" (case-sensitive).
    QString GetNameWithDIN() const;
};

#define TYClass_MesValueMethods_ITEMS(X) X(COLLECTION, TYClass_MesValueMethod, "Methods")

class TYClass_MesValueMethods : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueMethods, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueMethods)
    void InitProperties() override;
    // Sorted by name after creation and load.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    // The collection frame's import: a workbook chosen through the bridge
    // (none without UIOnGetOpenFileName), confirmed with 8779 when methods
    // exist; true when the methods were replaced.
    bool ImportCollectionClass() override;
    // After the collection frame's export: a workbook file chosen through the
    // bridge (none without UIOnGetSaveFileName) gets every method.
    void AfterExportQuarvoClass() override;

    TYClass_MesValueMethod* Method(int Index) const;
    // Null (or empty) when no method has the number.
    TYClass_MesValueMethod* FindMethod(qint32 AIdent) const;
    QString GetMethodName(qint32 AIdent) const;
    // An empty first entry, then every method in order with its name (with
    // AWithStandard: GetNameWithDIN).
    void GetNameList(TQuarvoTextList& AList, bool AWithStandard) const;
    // The entry of the method with that number; 0 for a number of 0 or less
    // and when there is none.
    static int GetListIndex(const TQuarvoTextList& AList, qint32 AIdent);

    // The first sheet of the workbook: a header row, then per row the name
    // (A, trimmed), number (B), DIN, EU, ISO (C-E) and comment (F). Only when
    // every row was read do the methods become the rows; an empty name raises
    // 8776, a number that is no integer 8777, and the methods stay as they
    // were. False when the file does not exist or no spreadsheet adapter is
    // installed.
    bool ImportFromWorkbook(const QString& AFileName);
    // The header (7457, 7829, 7452, 7454, 7455, 6802), then one row per method
    // in order; empty texts leave their cells absent. False without a
    // spreadsheet adapter.
    bool ExportToWorkbook(const QString& AFileName) const;
};

#define TYClass_MesValueMatrix_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Comment, SetComment, "Comment")

class TYClass_MesValueMatrix : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueMatrix, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueMatrix)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    qint32 GetImageIndex() const override { return 110; }
};

#define TYClass_MesValueMatrixes_ITEMS(X) X(COLLECTION, TYClass_MesValueMatrix, "Matrixes")

class TYClass_MesValueMatrixes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueMatrixes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueMatrixes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    // An empty first entry, then the names with their objects.
    void GetNameList(TQuarvoTextList& AList) const;
};

#define TYClass_MesValueLaboratory_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Comment, SetComment, "Comment")

class TYClass_MesValueLaboratory : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueLaboratory, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueLaboratory)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    qint32 GetImageIndex() const override { return 110; }
};

#define TYClass_MesValueLaboratories_ITEMS(X) X(COLLECTION, TYClass_MesValueLaboratory, "Laboratories")

class TYClass_MesValueLaboratories : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesValueLaboratories, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueLaboratories)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    void GetNameList(TQuarvoTextList& AList) const;
};

#define TYClass_MesValueExtensions_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_MesValueMethods, 1, Methods, "Methods")                                           \
    X(CHILD_AT, 2, TYClass_MesValueMatrixes, 2, Matrixes, "Matrixes")                                        \
    X(CHILD_AT, 3, TYClass_MesValueLaboratories, 3, Laboratories, "Laboratories")

// The root of "MESVALEXT.SYS".
class TYClass_MesValueExtensions : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_MesValueExtensions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesValueExtensions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    // "Quarvo-MESVALEXT" 2.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A file of version 1 or lower stored one-byte strings. Read into a new
    // catalogue taken over only when all of it was read.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // ASyslibFolder + "MESVALEXT.SYS" when it exists (errors pass on); then,
    // when "METHODEN.SYS" is there, each of its methods whose number the
    // catalogue lacks is added and the catalogue saved; the older file is
    // deleted only after that save succeeded, so a failed save keeps it for
    // the next start. The folder is kept for SaveStandard.
    void Initialize(const QString& ASyslibFolder);
    // Writes "MESVALEXT.SYS" atomically into the folder of Initialize;
    // 1709 without one.
    void SaveStandard();
    QString SyslibFolder() const { return FSyslibFolder; }

private:
    QString FSyslibFolder;
};

// The global catalogue (null when the start-up made none or it failed).
TYClass_MesValueExtensions* QuarvoMesValueExtensions();
// The start-up: a new catalogue initialised from ASyslibFolder becomes the
// global one; when initialising raises, there is none and null is returned.
TYClass_MesValueExtensions* CreateQuarvoMesValueExtensions(const QString& ASyslibFolder);
void FreeQuarvoMesValueExtensions();
// For the frames that need it: the global catalogue, made and initialised
// from ASyslibFolder when there is none. A failing initialisation raises,
// or with ATolerateFailure leaves the catalogue as far as it was read
// installed and returns it.
TYClass_MesValueExtensions* NeedQuarvoMesValueExtensions(const QString& ASyslibFolder, bool ATolerateFailure);
// The name of the method whose number the text gives in the global
// catalogue; empty for a text that is no positive integer, an unknown
// number or no catalogue.
QString GetMethodNameByID(const QString& AText);
