// What the field definitions ask of the dictionaries (code lists), which
// belong to a later subsystem: one dictionary, one of its codes, and the one
// global dictionary registration. That subsystem implements these interfaces
// and installs its registration at start-up; until then no dictionary exists,
// so every field with a dictionary counts as having a missing one.
#pragma once

#include "core/TSVO_TransOpt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TDictionaryQueryRestriction;
class TQuarvoEditSpellChecker;
class TTY_ValidInfo;

// One code of a dictionary.
class IQuarvoDictionaryCode {
public:
    // The code text (property 1 of the code).
    virtual QString Code() const = 0;
    // The long text in the input language; when that is empty, the default
    // long text cut before the first "[" and right-trimmed.
    virtual QString TranslationInputLong() const = 0;
    // Whether the code's input categories (code string property 9) hold the
    // category; a dictionary without categories answers true.
    virtual bool CODE_HasInputCategory(const QString& Category) const
    {
        Q_UNUSED(Category);
        return true;
    }

protected:
    ~IQuarvoDictionaryCode() = default;
};

// One entry of a list of long texts: the text and the code it stands for
// (none for the empty first entry).
struct TDictionaryLongItem {
    QString Text;
    const IQuarvoDictionaryCode* Code = nullptr;  // not owned; the dictionary keeps it
};
using TDictionaryLongItems = QList<TDictionaryLongItem>;

// How GetDefaultLongs builds its list; bit i for the option of ordinal i.
enum TDictionaryBuildListOption : quint8 {
    dicblo_AddEmptyEntry = 0,
    dicblo_DefineListLanguage = 1,
    dicblo_OrderByTreeStructure = 2,
};
using TDictionaryBuildListOptions = quint32;
constexpr TDictionaryBuildListOptions DictionaryBuildListOption(TDictionaryBuildListOption o)
{
    return TDictionaryBuildListOptions(1) << o;
}

// Which text of a code a translation gives (scoped: the short names would
// collide in the global namespace).
enum class TWB_WhatText : quint8 { DIN = 0, SEP = 1, Klartext = 2, UserDef = 3 };

class IQuarvoDictionary {
public:
    // Recoding is switched on in the dictionary's description.
    virtual bool UseRecode() const = 0;
    // The default long text of the code, empty when the dictionary does not hold it.
    virtual QString SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const = 0;
    // The input long text of the code (exact comparison); whether it is not empty.
    virtual bool SEARCH_InputLong(const QString& Code, QString& LongText) const = 0;
    // The code whose default long text, else whose input long text, equals
    // the text, limited to the codes of the classes of ClassData when that is
    // not empty (EmptyClass set when those classes hold no code).
    virtual bool SEARCH_CodeStringByInputLong(const QString& InputLong, const QString& ClassData,
                                              bool& EmptyClass, QString& CodeString) const = 0;
    // Every code of a comma-separated content replaced by its input long
    // text, the results joined by ", ".
    virtual QString TRANSLATE_MultiCodeInputContent(const QString& Content) const = 0;
    // Whether the code, with any code extensions, exists under the restriction.
    virtual bool SEARCH_CODEExistExt(const QString& Code, QString& ExtensionInfo,
                                     const TDictionaryQueryRestriction& Restriction) const = 0;
    // The code with that code text, or null.
    virtual const IQuarvoDictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const = 0;
    // The first code whose default norm text equals the text exactly, or null.
    virtual const IQuarvoDictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& Text) const = 0;
    // Empties the list and fills it with one entry per code, each carrying
    // its code: texts in the list language (0: the user-interface language),
    // an empty first entry with dicblo_AddEmptyEntry.
    virtual void GetDefaultLongs(TDictionaryLongItems& List, TDictionaryBuildListOptions Options,
                                 qint32 ListLanguage,
                                 const TDictionaryQueryRestriction& Restriction) const = 0;
    // The break percentage of the dictionary's signs (its parameter
    // "$TRNUMBP"); 60 for a dictionary that does not set one.
    virtual qint32 PARAMS_GetBreakProzent() const { return 60; }
    // The code tree (the record conditions' INTREE asks it): whether the
    // tree's root has a child node; a dictionary without a tree answers false.
    virtual bool TREE_HasTree() const { return false; }
    // Walks the first code node whose code text equals Code exactly and every
    // node below it, each node before its children, and appends the code text
    // of each code node whose code the dictionary holds; false (nothing
    // appended) when no code node names the code.
    virtual bool TREE_GetTreeNodeCodes(const QString& Code, QStringList& NodeCodes) const
    {
        Q_UNUSED(Code);
        Q_UNUSED(NodeCodes);
        return false;
    }
    // Whether the code's code types contain the type number; false for an
    // empty code and a code the dictionary does not hold (compared exactly).
    virtual bool TYPES_CodeHasType(const QString& Code, qint32 TypeNumber) const
    {
        Q_UNUSED(Code);
        Q_UNUSED(TypeNumber);
        return false;
    }

    // The sample type number of a test-type code (-1 when none) and whether
    // tests at one depth get sub-numbers.
    virtual qint32 TYPES_GetSampleTypeNumber(const QString& Code, bool& AttemptSubNumbering) const
    {
        Q_UNUSED(Code);
        AttemptSubNumbering = false;
        return -1;
    }
    // The map-sheet code of a coordinate pair; empty when none.
    virtual QString WOLT_GetDGK(double AY, double AX) const
    {
        Q_UNUSED(AY);
        Q_UNUSED(AX);
        return QString();
    }

protected:
    ~IQuarvoDictionary() = default;
};

class IQuarvoDictionaryRegistration {
public:
    virtual ~IQuarvoDictionaryRegistration() = default;
    // The first loaded dictionary with that descriptor (letters a-z compared
    // ignoring case), or null.
    virtual IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const = 0;
    // Whether a dictionary of that descriptor is loaded and usable.
    virtual bool CanUseDictionary(const QString& Descriptor) const = 0;
    // The error text of a failed load of the database dictionary of that
    // descriptor; empty when it loaded or was never loaded from a database.
    virtual QString DatabaseLoadError(const QString& Descriptor) const
    {
        Q_UNUSED(Descriptor);
        return QString();
    }
    // Checks the content against the dictionary named in the valid info's
    // InFieldDictionary by the check type; sets the valid info's validity
    // and message and returns the validity.
    virtual bool ValidateDictionary(int CheckType, const QString& Content,
                                    TTY_ValidInfo& ValidInfo) const = 0;
    // The content (one code or several) translated through the dictionary
    // into the kind of text in the language, under the options; UseTheSEP and
    // SEPDefWB (1 to 9) select the SEP 1 rules of a layer field. A
    // registration that cannot translate gives the content unchanged.
    virtual QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                                      quint8 ATranslateLanguage, TWB_WhatText ATranslateType,
                                      TSVO_TransOpts ATranslateOptions, bool AUseTheSEP,
                                      qint32 ASEPDefWB) const
    {
        Q_UNUSED(ADictionaryDesc);
        Q_UNUSED(ATranslateLanguage);
        Q_UNUSED(ATranslateType);
        Q_UNUSED(ATranslateOptions);
        Q_UNUSED(AUseTheSEP);
        Q_UNUSED(ASEPDefWB);
        return AContent;
    }
    // The registration item of the descriptor marks its dictionary as
    // following the SEP rules; false without an item.
    virtual bool RegistrationItemIsSEP(const QString& Descriptor) const
    {
        Q_UNUSED(Descriptor);
        return false;
    }
    // The content of a field value (one code or several) recoded by the
    // dictionary ADictionaryDesc; ASEPDefWB (1 to 9) and AUseTheSEP select
    // the SEP 1 rules of a layer field. A registration that cannot recode
    // gives the content unchanged.
    virtual QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc,
                                     qint32 ASEPDefWB, bool AUseTheSEP) const
    {
        Q_UNUSED(ADictionaryDesc);
        Q_UNUSED(ASEPDefWB);
        Q_UNUSED(AUseTheSEP);
        return AContent;
    }
    // Adds spell marks for the invalid codes of the spell checker's content
    // (the dictionary of the valid info's InFieldDictionary).
    virtual void ValidateCodeSpell(TQuarvoEditSpellChecker& AEditSpellChecker,
                                   const TTY_ValidInfo& AValidInfo) const
    {
        Q_UNUSED(AEditSpellChecker);
        Q_UNUSED(AValidInfo);
    }
    // Loads the registered dictionary of that descriptor so that it can be
    // used (the object types load theirs this way); false when there is no
    // such dictionary or it cannot be loaded. A registration that loads
    // nothing answers false.
    virtual bool LoadDictionaryByDescriptor(const QString& Descriptor) const
    {
        Q_UNUSED(Descriptor);
        return false;
    }
    // The table structure from whose database table the dictionary of that
    // descriptor is loaded again; empty when it is not reloaded from a table.
    virtual QString GetDictionary_ReloadTableStructureName(const QString& Descriptor) const
    {
        Q_UNUSED(Descriptor);
        return QString();
    }
    // Frees the loaded dictionary of that descriptor; a registration that
    // loads nothing does nothing.
    virtual void UnLoadDictionary(const QString& Descriptor) const { Q_UNUSED(Descriptor); }
};

// Installs the registration (not owned; null uninstalls).
void SetQuarvoDictionaryRegistration(const IQuarvoDictionaryRegistration* Registration);
const IQuarvoDictionaryRegistration* QuarvoDictionaryRegistration();
// A number that changes whenever the installed registration changes or a
// dictionary is loaded into it or unloaded from it: lists made from
// dictionaries (the code lists of the editors) are kept while it stays.
quint64 QuarvoDictionaryRegistrationGeneration();
void NoteQuarvoDictionaryRegistrationChanged();
