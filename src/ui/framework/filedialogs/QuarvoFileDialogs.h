// The file and folder choices of the program, on Qt's own (non-native)
// file dialog, which behaves the same on every desktop and which tests can
// drive. Each choice takes a dialog key, the short name of the place in the
// program: the folder last chosen under it is remembered in the registry
// ("Folders", section "Recent", one value per key) and offered next time.
//
// Filter lines are "description|mask" ("Graphics (*.ygf)|*.ygf"); masks of
// one line are separated by ";".
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// The remembered folder of a key, with trailing delimiter; empty without a
// key, without a value, or when the folder no longer exists.
QString RememberedDialogFolder(const QString& DialogKey);
// Remembers the folder of FileName (or the folder itself when it ends with
// a delimiter) under the key; nothing without a key.
void RememberDialogFolder(const QString& DialogKey, const QString& FileName);
// Where a dialog of the key starts without a given name: the remembered
// folder, else the program's data folder (empty without a configuration),
// never the working directory.
QString DialogStartFolder(const QString& DialogKey);
// The name filters of Qt's dialog from filter lines: "description (masks)";
// a description that ends with the line's masks in brackets as it is.
QStringList DialogNameFilters(const QStringList& FilterLines);

class TEIO_SaveName {
public:
    QStringList Filters;
    int FilterIndex = 1;  // 1-based
    QString FileName;
    QString QuarvoRegKey;
    // Any extension is accepted.
    bool ExtensionDifferent = false;
    // The dialog while it runs.
    QFileDialog* FSDlg = nullptr;

    // The up to six characters after "|*." of the selected filter line;
    // empty for an index outside the list or a line without "|".
    QString DefaultExt() const;
    // A chosen file of another extension gives message 2786 and the dialog
    // again; true with FileName and FilterIndex set once a choice passes.
    bool Execute();
};

class TEIO_OpenName {
public:
    QStringList Filters;
    QString FileName;
    QString QuarvoRegKey;
    QFileDialog* FODlg = nullptr;
    bool Execute();
};

enum TOpenFileNamesExtOption : quint8 { ofno_AllowMultiSelect = 1, ofno_DisableFolderChange = 2 };
using TOpenFileNamesExtOptions = quint8;

class TEIO_OpenFileNamesExt {
public:
    QStringList FFilters;
    QStringList FFileNames;
    QString FFileName;
    QString FQuarvoRegKey;
    bool FFirstFolderChange = false;
    TOpenFileNamesExtOptions FOptions = 0;
    QFileDialog* FDlg = nullptr;
    // With ofno_DisableFolderChange a missing default folder gives message
    // 6121 (false), and every folder change after the first message 6117
    // and the default folder again.
    bool Execute();

private:
    QString FDefaultFolder;
};

bool ExecuteSaveDialog(const QStringList& Filters, QString& FileName, const QString& DialogKey,
                       bool ExtensionDifferent);
bool ExecuteSaveDialogIndex(const QStringList& Filters, int& FilterIndex, QString& FileName,
                            bool ExtensionDifferent, const QString& DialogKey);
// Any extension is accepted also when the line is exactly "*.*".
bool ExecuteSaveDialogFilter(const QString& FilterLine, QString& FileName, const QString& DialogKey,
                             bool ExtensionDifferent);
// Filters: the lines as one text, separated by line breaks.
bool ExecuteOpenDialog(const QString& Filters, QString& FileName, const QString& DialogKey);
// With ofno_AllowMultiSelect every chosen file must have the extension of
// the first (message 1558 otherwise, false); the chosen files are appended
// to List when one is given.
bool ExecuteOpenFilesDialog(const QString& Filters, QString& FileName, const QString& DialogKey,
                            QStringList* List, TOpenFileNamesExtOptions Options);
// Bit 0 of Options allows creating a new folder. Folder comes back with a
// trailing delimiter.
bool ExecuteSelectFolder(const QString& Caption, QString& Folder, const QString& DialogKey, quint32 Options);
bool SelectFolder(const QString& Caption, QString& Folder, const QString& DialogKey);
