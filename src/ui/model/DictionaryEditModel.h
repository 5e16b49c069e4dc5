// The rows the dictionary editor shows, read from the dictionary itself on
// demand: one row per code, then per parameter ("$..."), then per type
// parameter ("$TYP<n>"), in the columns "CODE_INP", "CODE_DB", "CODE_OPT"
// and "CODE_L<id>" per language (the default language first). A cell
// written is checked first and then goes straight into the dictionary; a
// row's kind follows the text of its first cell. Nothing is copied, so a
// dictionary of many thousand codes opens at once, and the filter runs over
// the same cells through a proxy.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>
#include <vector>

class TY_Quarvo;
class TYClass_Dictionary;
class TYClass_DictionaryCode;
class TYClass_DictionaryParam;
class TYClass_DictionaryTypeParam;

// What a row shows: a code, a parameter, a type parameter, or nothing yet
// (a row inserted, waiting for its first cell).
enum TDictionaryRowKind : quint8 { drk_None, drk_Code, drk_Param, drk_TypeParam };

struct TDictionaryEditRow {
    TDictionaryRowKind Kind = drk_None;
    TY_Quarvo* Object = nullptr;  // owned by the dictionary
    TYClass_DictionaryCode* Code() const;
    TYClass_DictionaryParam* Param() const;
    TYClass_DictionaryTypeParam* TypeParam() const;
};

class TDictionaryEditModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColCode = 0;
    static constexpr int ColCodeDB = 1;
    static constexpr int ColOptions = 2;
    static constexpr int ColDefaultLanguage = 3;

    explicit TDictionaryEditModel(QObject* Parent = nullptr);

    // The dictionary shown (not owned; null: nothing). Editable: edit mode;
    // the dictionary's own setting decides whether codes may change.
    void SetDictionary(TYClass_Dictionary* Dictionary, bool Editable);
    TYClass_Dictionary* Dictionary() const { return FDictionary; }
    bool Editable() const { return FEditable; }
    bool AllowCodeChange() const;
    // Rows and columns read again (after a language or settings change).
    void Rebuild();

    // "CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L<id>".
    QString FieldName(int Column) const;
    // The language of a column: the number of a "CODE_L<n>" column, else
    // the dictionary's default language.
    quint16 ColumnLanguage(int Column) const;
    const QList<quint16>& Languages() const { return FLanguages; }
    // The columns a user sees: the code, the DB-code when recoding is on,
    // every language.
    bool ColumnVisible(int Column) const;

    const TDictionaryEditRow& Row(int RowIndex) const { return FRows[size_t(RowIndex)]; }
    // The row of a model object, -1 when none shows it.
    int RowOf(const TY_Quarvo* Object) const;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // Checks the text (right-trimmed), then writes it: false with the
    // message in LastError when refused, nothing changed then.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;
    // Appends empty rows (the kind comes with the first cell's text).
    bool insertRows(int RowIndex, int Count, const QModelIndex& Parent = QModelIndex()) override;
    // Removes the rows' objects from the dictionary and frees them; a code
    // that is the only one or that the dictionary's tree uses stays (false,
    // LastError).
    bool removeRows(int RowIndex, int Count, const QModelIndex& Parent = QModelIndex()) override;

    // The text of a cell as the grid shows it.
    QString CellText(int RowIndex, int Column) const;
    // The check of a cell's new text without writing it; the message ID of a
    // refusal in ErrorID.
    bool ValidateCell(int RowIndex, int Column, const QString& Text, QString& Message) const;
    // The checks of a deletion (and of a code row turned into a "$" row).
    bool CanRemoveCode(const TYClass_DictionaryCode* Code, QString& Message) const;

    // Languages added in this session that no definition holds yet: shown
    // as columns all the same.
    QList<quint16> ExtraLanguages;
    QString LastError;
    qint32 LastErrorID = 0;
    // The code of the focused row when it got the focus: renamed in the
    // dictionary's tree when the code changes.
    QString CodeBefore;
    // Told of every change written into the dictionary.
    std::function<void()> OnChanged;
    // Told of every refusal (the message, its caption resource 1797 for a
    // deletion, else the grid's input check).
    std::function<void(const QString& Message, qint32 CaptionID)> OnRefused;

private:
    bool Refuse(qint32 ID, qint32 CaptionID);
    bool Refuse(const QString& Message, qint32 ID, qint32 CaptionID);
    bool WriteCell(int RowIndex, int Column, const QString& Text);
    void ChangeKind(int RowIndex, const QString& Text);
    void RemoveObject(TDictionaryEditRow& Row);
    void Changed();

    void CountCode(const QString& Code, int Delta);

    TYClass_Dictionary* FDictionary = nullptr;
    bool FEditable = false;
    // How many codes have each code text: a new or renamed code is checked
    // against the others without a walk through all of them, so that a
    // pasted list of many thousand codes goes in at once.
    QHash<QString, int> FCodeCount;
    QList<quint16> FLanguages;  // default first
    std::vector<TDictionaryEditRow> FRows;
};

// A row stays when one of the visible columns contains the search text,
// ignoring letter case; an empty text keeps every row.
class TDictionaryEditFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TDictionaryEditFilter(QObject* Parent = nullptr);
    void SetSearchText(const QString& Text);
    QString SearchText() const { return FText; }

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    QString FText;
};

// "$TYP" followed by digits: the number; Ok false for any other text after
// "$TYP" (the prefix compared without case).
quint32 DictionaryTypeNumber(const QString& Text, bool& Ok);
// A parameter's content as the grid shows it: an apostrophe after a trailing
// blank, except for "$TRNUMB" parameters; and back.
QString DictionaryParamShown(const QString& Content, bool TrNumb);
QString DictionaryParamStored(const QString& Shown);
