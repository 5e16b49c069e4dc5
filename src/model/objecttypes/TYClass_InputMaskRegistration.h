// The registration of input masks, SYSLIB + "MSKREG.SYS" ("Quarvo20-MSKREG"
// 2.0): every mask of the system as a registration item, and per table
// structure or object type the list of the masks assigned to it. Masks load
// from their files when first asked for and stay until unloaded.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <QStringList>

#include <array>
#include <functional>
#include <map>

class TYClass_LocalizeStrings;
class TYClass_Mask;
class TYClass_StringList;

// The kind of a stored mask type: its bit 128 is a flag of its own.
inline TQuarvoMaskType MaskTypeOf(quint8 Stored)
{
    return TQuarvoMaskType(Stored & 0x7F);
}

// How a mask is chosen when several are registered.
enum TMaskSelectionOption : quint8 {
    mslop_AutoSelectPrimaryMask = 0,
    mslop_ShowDialog = 1,
    mslop_AllowDialog = 2,
};
using TMaskSelectionOptions = quint8;  // bit n: option n
inline constexpr TMaskSelectionOptions MaskSelection(TMaskSelectionOption Option)
{
    return TMaskSelectionOptions(1u << Option);
}

// ---- Registration item ----------------------------------------------------------------

// Descriptor: The mask's descriptor (its file name).
// IsPrimaryMask: The primary general-data mask of its owner.
// IsMapsModuleMask: For use in the maps module.
// MaskType: What the mask edits (TQuarvoMaskType; bit 128 is no part of it).
#define TYClass_InputMaskRegistrationItem_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 4, TY_PropertyByte, Boolean, IsPrimaryMask, SetIsPrimaryMask, "IsPrimaryMask")                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, IsMapsModuleMask, SetIsMapsModuleMask, "IsMapsModuleMask")         \
    X(VALUE, 7, TY_PropertyByte, Byte, StoredMaskType, SetStoredMaskType, "MaskType")                        \
    X(CHILD, 8, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")

class TYClass_InputMaskRegistrationItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputMaskRegistrationItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputMaskRegistrationItem)
    void InitProperties() override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }

    TQuarvoMaskType MaskType() const { return MaskTypeOf(StoredMaskType()); }
    void SetMaskType(TQuarvoMaskType Value) { SetStoredMaskType(quint8(Value)); }
    // The display name in the user-interface language, else the descriptor.
    QString DisplayNameCLDefault() const;
    // The names of mask types 0 to 10 in order (type 11 is never offered).
    static void GetMaskTypeNamesAsList(QStringList& AList);
};

#define TYClass_InputMaskRegistrationItems_ITEMS(X) X(COLLECTION, TYClass_InputMaskRegistrationItem, "")

class TYClass_InputMaskRegistrationItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputMaskRegistrationItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputMaskRegistrationItems)
    void InitProperties() override;

    TYClass_InputMaskRegistrationItem* Item(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InputMaskRegistrationItem>(At(Index))
                                             : nullptr;
    }
};

// ---- Mask lists -------------------------------------------------------------------------

// OwnerDescriptor: The table structure or object type the masks are assigned to.
// MaskDescriptors: The descriptors of its masks.
#define TYClass_InputMaskList_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, OwnerDescriptor, SetOwnerDescriptor, "OwnerDescriptor")           \
    X(CHILD, 2, TYClass_StringList, MaskDescriptors, "MaskDescriptors")

class TYClass_InputMaskList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputMaskList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputMaskList)
    void InitProperties() override;
};

#define TYClass_InputMaskLists_ITEMS(X) X(COLLECTION, TYClass_InputMaskList, "")

class TYClass_InputMaskLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputMaskLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputMaskLists)
    void InitProperties() override;

    TYClass_InputMaskList* List(int Index) const
    {
        return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_InputMaskList>(At(Index)) : nullptr;
    }
};

// ---- Registration -----------------------------------------------------------------------

#define TYClass_InputMaskRegistration_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_InputMaskRegistrationItems, RegistrationItems, "RegistrationItems")                  \
    X(CHILD, 2, TYClass_InputMaskLists, MaskLists, "MaskLists")

inline constexpr const char* kInputMaskRegistrationFileName = "MSKREG.SYS";

class TYClass_InputMaskRegistration : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_InputMaskRegistration, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InputMaskRegistration)
    void InitProperties() override;
    void DoneRuntime() override;
    // "Quarvo20-MSKREG" 2.0 under the older format's root ID 2083.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Reads the version first: up to 1.x the older format, read by the legacy
    // reader and converted; 2.0 the current stream. Every loaded mask is
    // dropped; a failed load leaves no item and no list.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    void LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader) override;

    // Frees every item, list and loaded mask.
    void ClearRegistration();

    // ---- Items and lists ----
    TYClass_InputMaskRegistrationItems* GetRegistrationItems() const { return RegistrationItems(); }
    // Ignoring case; none when the mask is not registered.
    TYClass_InputMaskRegistrationItem* GetRegistrationItemByDescriptor(const QString& ADescriptor) const;
    // The list of the owner (ignoring case), or none.
    TYClass_InputMaskList* GetMaskList(const QString& AOwnerDescriptor) const;
    bool InputMaskListHasItem(const QString& AOwnerDescriptor, const QString& AMaskDescriptor) const;
    // Creates the owner's list when missing; adds the mask unless present.
    void AddToMaskLists(const QString& AOwnerDescriptor, const QString& AMaskDescriptor);
    // Removes every spelling of the mask; an owner's list left empty goes.
    void DeleteFromMaskLists(const QString& AOwnerDescriptor, const QString& AMaskDescriptor);
    // The owners whose lists hold the mask, in list order.
    QStringList OwnersOfMask(const QString& AMaskDescriptor) const;

    // ---- Loading masks ----
    // The file of a mask: SYSLIB + descriptor + ".YSM"; empty without a
    // SYSLIB folder or for a descriptor that is no plain file name.
    static QString MaskFileName(const QString& ADescriptor);
    // The registered mask, loaded when first asked for and kept (owned here)
    // until unloaded; none for a descriptor that is not registered. A mask
    // whose file is missing, damaged, of another kind or newer raises, and
    // nothing of it is kept.
    TYClass_Mask* LoadQuarvoMask(const QString& ADescriptor);
    // Frees the loaded mask; the next load reads its file again.
    void UnloadQuarvoMask(const QString& ADescriptor);
    bool IsMaskLoaded(const QString& ADescriptor) const;
    // LoadQuarvoMask, raising 2750 for a mask that is not registered. The
    // type is the caller's: it selects nothing here.
    TYClass_Mask* TryLoadQuarvoMask(TQuarvoMaskType AMaskType, const QString& ADescriptor);
    // The first data-entry grid mask (type 8) of the table's list, or none.
    TYClass_Mask* TryLoadGridMask(const QString& ATableDescriptor);

    // ---- Selection ----
    // The registered masks of the type in the owner's list whose categories
    // hold the input category code (or are empty; an empty code takes all),
    // in list order.
    QStringList SelectableMasks(const QString& AOwnerDescriptor, TQuarvoMaskType AMaskType,
                                const QString& AInputCategory);
    // Chooses among SelectableMasks: with mslop_AutoSelectPrimaryMask the
    // primary one; else, with several left and a dialog allowed (or with
    // mslop_ShowDialog), OnSelectInputMask; else the first. The choice is
    // remembered in LastUsedMasks. None when nothing qualifies or the dialog
    // was cancelled.
    TYClass_Mask* PrepareSpecificMask(const QString& ASearchDescriptor, TQuarvoMaskType AMaskType,
                                      const QString& AInputCategory, TMaskSelectionOptions AOptions);
    // PrepareSpecificMask with the input category that OnGetInputCategory
    // gives (none without it).
    TYClass_Mask* LoadQuarvoEditMask(const QString& ADescriptor, TQuarvoMaskType AMaskType,
                                     TMaskSelectionOptions AOptions);
    // The maximum decimals of the field's float validator in the owner's
    // primary general-data mask; -1 without such a mask or edit.
    int PrimaryMaskFieldDecimals(const QString& ADescriptor, const QString& AFieldName);
    // No kind of user right concerns masks: nothing changes.
    void SetUserRights(const TY_Quarvo* AUserRights, const QString& AContext);

    // ---- Events ----
    // The language of a mask (by its descriptor); bound at start-up to the
    // object-type definitions.
    std::function<qint32(const QString& AMaskDescriptor)> OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID;
    // The current input category's name and code of the asking window.
    std::function<void(QString& ACategoryName, QString& ACategoryCode)> OnGetInputCategory;
    // The selection dialog of the object data editors: lines "caption
    // [descriptor]", the type and the category name; the chosen mask (loaded
    // through this registration) or none.
    std::function<TYClass_Mask*(const QStringList& ALines, TQuarvoMaskType AMaskType,
                                const QString& ACategoryName)>
        OnSelectInputMask;

    // ---- Shared with the object editors: process-wide, user-interface thread only ----
    static std::array<QString, 12> LastUsedMasks;  // by mask type
    static QString LastUsedLayerTable;
    static QString LastUsedWellTable;
    static QString LastUsedSampleTable;
    static QString LastUsedLinkTable;
    static QString LastUsed1ToManyTable;
    static int LastGeneralDataPage;

private:
    std::map<QString, QuarvoPtr<TYClass_Mask>> FLoadedMasks;  // by upper-case descriptor
};

// ---- The global registration (start-up) -------------------------------------------------

// Step 1: created as a root (an existing one is freed first).
TYClass_InputMaskRegistration* CreateInputMaskRegistration();
// Step 7: loads SYSLIB + "MSKREG.SYS" with the header check (errors pass on),
// then reads "EditDimension" (key "ChildWindows\LOCEDIT", section
// "EditOptions", default 0) into the masks' enlarged flag.
void LoadInputMaskRegistration();
void FreeInputMaskRegistration();
TYClass_InputMaskRegistration* QuarvoInputMaskRegistration();
