// One pick-list query of an input control: the control's text and field,
// the restriction, and the lists of long texts, codes and norm texts that
// the dictionary fills (SEARCH_FillQueryHelper).
#pragma once

#include "core/TVAL_Types.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"

enum TSIDOption : quint8 { sido_GetLong = 0, sido_EditMultiLong = 1, sido_DisableTreeSearch = 2 };
using TSIDOptions = quint8;

// Which list of a query helper the search shows.
enum TDictionaryListKind : quint8 { dlk_LongTexts = 0, dlk_Codes = 1, dlk_NormTexts = 2 };

// The program-wide settings of the code search (kept by the search dialog):
// long texts, matched anywhere, until it says otherwise.
struct TDictionarySearchSettings {
    quint8 ListKind = dlk_LongTexts;
    bool MatchAnywhere = true;
};
TDictionarySearchSettings DictionarySearchSettings();
void SetDictionarySearchSettings(const TDictionarySearchSettings& Settings);

class TDictionaryQueryHelper {
public:
    TDictionaryQueryHelper();

    // Empties the three lists and DuplDinCodes.
    void Clear();
    // The entries of the list the program-wide kind selects that contain the
    // search text (or begin with it), ignoring the case of A-Z.
    void GetVisibleList(const QString& SearchText, TDictionaryCodeTextList& Target) const;

    QString EditText;
    qint32 EditSelStart = 0;
    qint32 EditSelLength = 0;
    TVAL_InpFldType InpFldType = TVQC_Multi;
    bool IsSEPCompatible = false;
    qint32 SEPDefWB = 0;
    TSIDOptions SIDOptions = 0;
    QString FieldData;
    TDictionaryQueryRestriction Restriction;
    // Sorted ignoring the case of A-Z, equal texts accepted.
    TDictionaryCodeTextList LongCodes{TDictionaryCodeTextList::SortedIgnoreCase};
    TDictionaryCodeTextList ShortCodes;
    TDictionaryCodeTextList DINCodes;
    bool DuplDinCodes = false;
    TResourceLanguage ListLanguage;
    bool DefineListLanguage = true;
    QString SingleResult;
    bool QK_MultiChanged = false;
};
