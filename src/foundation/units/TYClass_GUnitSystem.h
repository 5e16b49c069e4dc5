// The unit catalogue: unit groups (length, mass, temperature ...) with their
// units, each unit a symbol (German, the key, and Russian), a multilingual
// long name and a defining expression over other units. It answers whether
// two symbols are convertible, the affine map between them, converted values
// and suitable decimals, and the names and groups of symbols.
//
// Its file "QUARVOUNITCONVERSION.SYS" lies in the CONFIG folder. The program
// ships one (built from UnitCatalogue.txt); a newer one comes from the update
// server named by the [System] key "UpdateServer" of QUARVO.INI. Downloaded
// data is only ever read as an object stream with the catalogue's header;
// data that does not read so, or holds no unit group, is refused and changes
// nothing.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/UnitSystemNodes.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

class TYClass_GUnitSystem;

// The path below the update server that serves the current catalogue.
inline const QString UnitCatalogueDownloadPath = QStringLiteral("/quarvo/QUARVOUNITCONVERSION.SYS");
inline const QString UnitCatalogueFileName = QStringLiteral("QUARVOUNITCONVERSION.SYS");

#define TYClass_GUnitSystem_Unit_ITEMS(X)                                                                    \
    X(CHILD, 1, TYClass_LocalizeStrings, NameLocalizeStrings, "")                                            \
    X(CHILD, 2, TYClass_LocalizeStrings, SymbolLocalizeStrings, "")                                          \
    X(VALUE, 3, TY_PropertyString, String, Expression, SetExpression, "")

class TYClass_GUnitSystem_Unit : public TY_Quarvo, public IQuarvoEditResourceLanguages {
    QUARVO_CLASS(TYClass_GUnitSystem_Unit, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GUnitSystem_Unit)
    void InitProperties() override;
    // Symbols exist only in German (the key) and Russian: the texts of every
    // other language, language 0 included, are removed.
    void AfterCreateOrLoad() override;

    // The symbol (short name) by build type and language; without arguments
    // the German symbol.
    QString UnitShortName(TBuildLocalizeStringType AType, TResourceLanguage ALanguage) const;
    QString UnitShortName() const;
    QString UnitLongName(TBuildLocalizeStringType AType, TResourceLanguage ALanguage) const;

    // German and Russian.
    TResourceLanguages GetEditResourceLanguages() const override { return 34; }
    // The long name in the user-interface language, else 3469 "not defined".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    // The display name followed by the symbol in the user-interface language.
    TY_Variant GetSortValue() const override;
    // A unit without expression must be a base unit; then no symbol may be
    // used twice in the catalogue.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_GUnitSystem_Units_ITEMS(X) X(COLLECTION, TYClass_GUnitSystem_Unit, "")

class TYClass_GUnitSystem_Units : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GUnitSystem_Units, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GUnitSystem_Units)
    void InitProperties() override;
    // Sorted by sort value after every creation and load.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 401; }
    TYClass_GUnitSystem_Unit* Unit(int Index) const { return At<TYClass_GUnitSystem_Unit>(Index); }
};

#define TYClass_GUnitSystem_UnitsGroup_ITEMS(X)                                                              \
    X(CHILD, 1, TYClass_LocalizeStrings, NameLocalizeStrings, "")                                            \
    X(CHILD_AT, 2, TYClass_GUnitSystem_Units, 1, Units, "")                                                  \
    X(VALUE, 3, TY_PropertyByte, Boolean, Invisible, SetInvisible, "")

class TYClass_GUnitSystem_UnitsGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GUnitSystem_UnitsGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GUnitSystem_UnitsGroup)
    void InitProperties() override;
    // The name in the user-interface language.
    QString GetUserClassName() const override;
    TY_Variant GetSortValue() const override { return GetUserClassName(); }
    qint32 GetImageIndex() const override { return 509; }
};

#define TYClass_GUnitSystem_UnitsGroups_ITEMS(X) X(COLLECTION, TYClass_GUnitSystem_UnitsGroup, "")

class TYClass_GUnitSystem_UnitsGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GUnitSystem_UnitsGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GUnitSystem_UnitsGroups)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    TYClass_GUnitSystem_UnitsGroup* Group(int Index) const
    {
        return At<TYClass_GUnitSystem_UnitsGroup>(Index);
    }
};

// Fetches a URL into Data; false with the error lines on failure.
using TUnitCatalogueFetch =
    std::function<bool(const QString& URL, QByteArray& Data, QStringList& ErrorLines)>;

#define TYClass_GUnitSystem_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GUnitSystem_UnitsGroups, 1, UnitGroups, "")                                       \
    X(VALUE, 2, TY_PropertyWord32, Word32, Version, SetVersion, "")

class TYClass_GUnitSystem : public TY_Quarvo, public IQuarvoStream, public SymbolSource {
    QUARVO_CLASS(TYClass_GUnitSystem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GUnitSystem)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The symbol index is rebuilt after every creation, load and assignment.
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void BeforeConnectFrame() override { BuildUnitDict(); }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 385; }

    bool HasUnitDefinitions() const;
    bool GetHasUnitDefinitions() const { return HasUnitDefinitions(); }

    // ---- Symbol index ----
    // Every group's units in order, the German symbol and then the Russian
    // one when there is one. Stops at a symbol that is already a key and
    // returns false: the index then holds only the symbols before it.
    bool BuildUnitDict();
    // Exact (case-sensitive) symbol, or null.
    TYClass_GUnitSystem_Unit* FindUnit(const QString& Symbol) const;
    bool UnitExist(const QString& Symbol) const { return FindUnit(Symbol) != nullptr; }
    bool HasSymbol(const QString& Name) const override { return UnitExist(Name); }
    bool GetExpression(const QString& Name, QString& Expression) const override;
    TYClass_GUnitSystem_UnitsGroup* GetUnitsGroup(const QString& Symbol) const;
    QString GetUnitsGroupName(const QString& Symbol) const;
    bool SameUnit(const QString& Unit1, const QString& Unit2) const;
    // For each group, unit and language 1 to 11 whose symbol contains the
    // search text (case-sensitive): the group name, the unit's display name
    // and the symbol, three lines.
    void FindUnits(const QString& ASearchString, QStringList& AList) const;

    // ---- Names ----
    // The short or long name of a known symbol; an unknown symbol itself.
    QString GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                   TResourceLanguage ATranslateLanguage) const;
    QString GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                  TResourceLanguage ATranslateLanguage) const;
    // With a translation type: its resource language.
    QString GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                   qint32 ATranslationType) const;
    QString GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType AType,
                                  qint32 ATranslationType) const;
    // The short names of the units of the reference unit's group that it
    // converts to, each with its unit.
    void GetConvertibleUnits(TQuarvoTextList& AList, const QString& AReferenceUnit,
                             TResourceLanguage ALanguage, TBuildLocalizeStringType AType) const;

    // ---- Conversion ----
    bool IsConvertable(const QString& ASourceUnit, const QString& ADestinationUnit) const;
    bool IsConvertable(const QString& ASourceUnit, const QString& ADestinationUnit,
                       std::unique_ptr<TAffineConstant>& AffineConstant) const;
    // True only when a map exists and it changes values.
    bool NeedTransformation(const QString& ASourceUnit, const QString& ADestinationUnit,
                            std::unique_ptr<TAffineConstant>& AffineConstant) const;
    bool GetConversionFactor(const QString& SourceUnit, const QString& DestinationUnit,
                             TUnitConversionProtocol& Protocol,
                             std::unique_ptr<TAffineConstant>& Factor) const;
    // ATargetValue := the converted value when a map is found, else unchanged.
    bool Convert(const QString& ASourceUnit, const QString& ADestinationUnit, double& ATargetValue,
                 double ASourceValue) const;
    // Both texts read as numbers ("," or "."), the value converted and the
    // target rewritten with 12 significant digits. Mended: a target that ends
    // up without a number (no map and an unreadable target, or an unreadable
    // source) is written empty, not as the text of the invalid value.
    bool Convert(const QString& ASourceUnit, const QString& ADestinationUnit, QString& ATargetValue,
                 const QString& ASourceValue) const;
    // Decimals for values converted from the source unit, 0 to 15.
    int GetDestinationDecimals(const QString& ASourceUnit, const QString& ADestinationUnit,
                               int ASourceDecimals) const;

    // ---- Maintenance ----
    // Groups by display name, then each group's units.
    void DoSort();
    // "UnitsTest.csv" (UTF-8) in AFolder: every ordered pair of units of each
    // group with 1 converted, or "FAILED". Raises 1709 when it cannot write.
    void Test_Units(const QString& AFolder) const;
    // Downloads the catalogue; when it reads as a catalogue, takes it over and
    // saves it as AConfigFolder + "QUARVOUNITCONVERSION.SYS". Every download,
    // read and save error is swallowed: false then.
    bool TryDownloadAndSave(const QString& AConfigFolder);
    // Downloads the catalogue (a failed download raises EQuarvoError with its
    // lines, a file that does not read as a catalogue 1631); when its version
    // is higher, saves it and takes it over (message 5644), else message 8781.
    // True when updated.
    bool UserUpdateFile(const QString& AConfigFolder);

private:
    // Reads Data as a catalogue file into a new catalogue; null when it is none.
    static QuarvoPtr<TYClass_GUnitSystem> ReadDownloaded(const QByteArray& Data, QString* AError);
    bool Download(QByteArray& Data, QStringList& ErrorLines) const;

    QHash<QString, TYClass_GUnitSystem_Unit*> FUnitDict;  // not owned
};

// The download of the catalogue: the program's HTTP client unless a fetch is
// installed (tests install one; an empty function restores the client).
void SetUnitCatalogueFetch(TUnitCatalogueFetch Fetch);
// The update server's address from the [System] key "UpdateServer" of
// QUARVO.INI (empty without configuration or key), or the address set for
// this process (tests); the catalogue lies below it at
// UnitCatalogueDownloadPath.
QString UnitCatalogueUpdateServer();
void SetUnitCatalogueUpdateServer(const QString& Address);

// The global catalogue: created as a root object at start-up, loaded from
// AConfigFolder + "QUARVOUNITCONVERSION.SYS" with header check when the file
// exists (a load error passes to the caller), else TryDownloadAndSave.
TYClass_GUnitSystem* CreateQuarvoGUnitSystem(const QString& AConfigFolder);
void FreeQuarvoGUnitSystem();
TYClass_GUnitSystem* QuarvoGUnitSystem();
