// Named paper sizes and the installation's list of them, SYSLIB +
// "PAPERSIZES.SYS", which graphics offer besides their own sizes.
//
// TYClass_PaperSize and TYClass_PaperSizes are the stored form of the
// graphic document model's paper sizes, as far as the system list needs
// them; the graphic documents add their page operations.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QString>

// Name: Name defaults to message 4721 "Custom", Width and Height (cm) to 5,
//   GUnit to "cm".
#define TYClass_PaperSize_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 2, TY_PropertyReal, Real, Width, SetWidth, "")                                                  \
    X(VALUE, 3, TY_PropertyReal, Real, Height, SetHeight, "")                                                \
    X(VALUE, 4, TY_PropertyString, String, GUnit, SetGUnit, "")                                              \
    X(VALUE, 5, TY_PropertyByte, Boolean, IsUserDefined, SetIsUserDefined, "")                               \
    X(VALUE, 6, TY_PropertyByte, Boolean, IsInGraphic, SetIsInGraphic, "")

class TYClass_PaperSize : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PaperSize, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PaperSize)
    void InitProperties() override;
    void InitHelp() override;
    // IsInGraphic is set back after every load.
    void AfterTGLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Name, or message 1046 "Format" when it is empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 60; }
    // The upper-cased Name.
    TY_Variant GetSortValue() const override;

    // Not stored: the size comes from a graphic and is not in the list it
    // was added to. False when created or loaded.
    bool IsGraphicOnly() const { return FIsGraphicOnly; }
    void SetIsGraphicOnly(bool Value) { FIsGraphicOnly = Value; }
    // The two dimensions times 1000, rounded, the smaller first, joined by
    // "+" (A4: "21000+29700"): the size whatever its orientation.
    QString Ident() const;
    QString GetIdent() const { return Ident(); }
    bool IsLandscape() const { return Width() > Height(); }

private:
    bool FIsGraphicOnly = false;
};

#define TYClass_PaperSizes_ITEMS(X) X(COLLECTION, TYClass_PaperSize, "")

class TYClass_PaperSizes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PaperSizes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PaperSizes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 443; }

    TYClass_PaperSize* PaperSizeAt(int Index) const { return At<TYClass_PaperSize>(Index); }
    TYClass_PaperSize* AddPaperSize() { return AddClassToCollection<TYClass_PaperSize>(); }
    // The index of the first size with that Ident; -1 when there is none.
    int GetIndexByIdent(const QString& AIdent) const;
    // Some size is marked graphic-only.
    bool HasGraphicOnlyPaperSize() const;
};

#define TYClass_SystemPaperSizes_ITEMS(X) X(CHILD, 1, TYClass_PaperSizes, PaperSizes, "")

class TYClass_SystemPaperSizes : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_SystemPaperSizes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SystemPaperSizes)
    void InitProperties() override;
    // "Quarvo-SystemPaperSizes", version 1.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    TYClass_PaperSizes* GetPaperSizes() const { return PaperSizes(); }

    // Appends a copy of every graphic-only size of APaperSizes, in order,
    // that the list does not hold yet (by Ident), then writes the whole
    // object to the file; write errors pass on.
    void AddGraphicToUser(const TYClass_PaperSizes* APaperSizes);
    // Loads the file when it exists (header checked; load errors pass on).
    void LoadFromSyslib();
    // SYSLIB + "PAPERSIZES.SYS" of the configuration; empty without one or
    // without a SYSLIB folder (never a name relative to the working folder).
    static QString PaperSizesFileName();
};

// The global system paper sizes (one instance, a root object).
TYClass_SystemPaperSizes* CreateSystemPaperSizes();
void FreeSystemPaperSizes();
TYClass_SystemPaperSizes* QuarvoSystemPaperSizes();
