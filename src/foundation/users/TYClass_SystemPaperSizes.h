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
    // Swaps Width and Height when ALandscape differs from IsLandscape;
    // whether it swapped.
    bool SetPageAlign(bool ALandscape);
    // A width or height of 0 (or below) is refused with 8676 "The height
    // and width values must be greater than zero.".
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // Width and height are both above zero.
    bool HasValidSize() const;

private:
    bool FIsGraphicOnly = false;
};

// The marker classes by which a page's list of sizes chooses its frame: the
// sizes offered in the layout overview, or the quick setting's choice.
class TYFrame_Graphic_PaperSizes : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_Graphic_PaperSizes, TY_Quarvo)
};
class TYFrame_QVC_PaperSizes : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_QVC_PaperSizes, TY_Quarvo)
};

#define TYClass_PaperSizes_ITEMS(X) X(COLLECTION, TYClass_PaperSize, "")

class TYClass_PaperSizes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PaperSizes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PaperSizes)
    void InitProperties() override;
    // IsQVC is set back on every create and load.
    void InitRuntime() override;
    void AfterTGLoad() override;
    // Inside page parameters the quick setting's frame while IsQVC is set,
    // else the frame of the sizes the layout overview offers; elsewhere the
    // list's own frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 443; }

    TYClass_PaperSize* PaperSizeAt(int Index) const { return At<TYClass_PaperSize>(Index); }
    TYClass_PaperSize* AddPaperSize() { return AddClassToCollection<TYClass_PaperSize>(); }
    // Appends a size (centimetres).
    TYClass_PaperSize* AddPaperSize(const QString& AName, double AWidth, double AHeight);
    // Appends the 22 standard sizes, A0 84.1 x 118.9 first, "4 x 6 Card"
    // 10.16 x 15.24 last.
    void AddSystemPaperSizes();
    // The index of the first size with that Ident; -1 when there is none or
    // when AIdent is shorter than 9 characters (no size has such an ident).
    int GetIndexByIdent(const QString& AIdent) const;
    // Some size is marked graphic-only.
    bool HasGraphicOnlyPaperSize() const;
    // For every size of AGraphicList: the size of this list with its Ident
    // is marked IsInGraphic, else a copy is appended marked graphic-only and
    // in the graphic. Nothing without a list.
    void MarkInGraphic(const TYClass_PaperSizes* AGraphicList);
    // The graphic's own page size: marked in this list when the list holds
    // its Ident (APaperSize then tells by its name 1219 "User-defined"
    // whether it is user-defined), else APaperSize is marked graphic-only
    // and user-defined, named "Custom" (4721) when unnamed, and a copy of
    // it is appended. Nothing for a size whose Ident is shorter than 9.
    void AddGraphicPaperSize(TYClass_PaperSize* APaperSize);
    // The choice of a quick view: the standard sizes, the graphic's list
    // and page size marked or added, sorted by the upper-cased name.
    void PrepareForQVC(const TYClass_PaperSizes* AGraphicList, TYClass_PaperSize* AGraphicPaperSize);
    // The first size of exactly that width and height (in that
    // orientation), or null.
    TYClass_PaperSize* Find(double AWidth, double AHeight) const;

    // Run time, not stored: the list is shown as a quick view's choice of
    // size (the quick view sets it, its frame clears it when it goes).
    bool IsQVC = false;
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
