// The dictionary dialogs of the data-model editors, which come later in the
// build than the editors that offer them: the code search of a coded field
// and the two SEP3 dialogs (the code tree of a text and the syntax error of
// a layer description). They are one program-wide set of hooks that the
// model editors install; the mask editors and the record grids (through
// AssignDictionaryDialogs) reach them from here. While none is installed the
// dictionary button is not offered and a syntax error shows as the plain
// message.
#pragma once

#include <QString>

#include <functional>

class IQuarvoDictionary;
class QLineEdit;
class TDictionaryQueryHelper;
class TQuarvoCxGrid;
class TTY_ValidInfo;

struct TQuarvoDictionaryDialogs {
    // The code search for an edit field; true when a code was chosen (the
    // query then holds it).
    std::function<bool(IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query)> QueryDictionaryCode;
    // The SEP3 code tree of a text.
    std::function<void(IQuarvoDictionary* Dictionary, const QString& Text)> ShowSep3CodeTreeDlg;
    // The SEP3 code tree of the faulty field with its error.
    std::function<void(TTY_ValidInfo& ValidInfo)> ShowSep3SyntaxDlg;
    // A choice of codes for the given codes with the search options (bits
    // of TSIDOption); true and the result text when the user applied one.
    std::function<bool(IQuarvoDictionary* Dictionary, const QString& Codes, quint8 Options,
                       QString& ResultText)>
        ChooseDictionaryCode;
    // The chosen code appended to the edit's codes (the layer queries).
    std::function<void(IQuarvoDictionary* Dictionary, QLineEdit* Edit)> AppendDictionaryCode;
    // The codes a code condition (patterns and tree clauses) finds.
    std::function<void(IQuarvoDictionary* Dictionary, const QString& Condition)> ShowWildcardCodeDlg;
};

// The installed hooks (empty ones until the model editors install theirs).
const TQuarvoDictionaryDialogs& QuarvoDictionaryDialogs();
void SetQuarvoDictionaryDialogs(const TQuarvoDictionaryDialogs& Dialogs);

// The grid's code search and code tree become calls of the installed hooks
// (looked up at each call); its syntax dialog only when one is installed
// now, as the grid shows the plain message without one.
void AssignDictionaryDialogs(TQuarvoCxGrid& Grid);
