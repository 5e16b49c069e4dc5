/*
 * Builds three property editors for localized text and moves values both ways between their
 * widgets and the bound object. FillEdits loads the widgets from the object that
 * GetPropertyClassObject returns, and the change handlers write each edit back at once. The
 * handlers stay idle while FInSetup is set, so loading is not taken for typing. Only the grid
 * editor reports its edits with PropertyChange; the other two write silently. The last function
 * hands out the three frame classes as one list.
 */
#include "ui/model/FRM_LocalizeStrings.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_LocalizeStrings)
QUARVO_FRAME_IMPL(TYFRM_LocalizeString)
QUARVO_FRAME_IMPL(TYFRM_StringResourceEntry)

namespace {

// Column 0 keeps the language number under this role, because the row index no longer tells the
// language once some languages have been skipped.
constexpr int LangIdRole = Qt::UserRole + 1;

// Cuts white space at the end only, so "  sable  " becomes "  sable". For a text of blanks alone,
// end runs down to 0 and the result is empty.
QString RightTrimmed(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

QString LanguageName(TResourceLanguage Language)
{
    return GetResString(TYClass_StringResources::GetLanguageNameResourceID(Language));
}

}  // namespace

TYFRM_LocalizeStrings::TYFRM_LocalizeStrings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    resize(420, 300);
}

TYClass_LocalizeStrings* TYFRM_LocalizeStrings::Strings() const
{
    return QuarvoCast<TYClass_LocalizeStrings>(GetPropertyClassObject());
}

void TYFRM_LocalizeStrings::FillEdits()
{
    // Deleting the old grid also drops its connection and its place in the layout; on the first
    // call the pointer is null and the delete does nothing.
    delete FGrid;
    FGrid = new QTableWidget(0, 2, this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setHorizontalHeaderLabels({GetResString(4319), GetResString(1008)});
    FGrid->verticalHeader()->hide();
    layout()->addWidget(FGrid);
    TYClass_LocalizeStrings* strings = Strings();
    // Without an object the grid stays empty and unconnected, with its headers only.
    if (!strings) return;
    const TResourceLanguages offered = strings->GetEditResourceLanguages();
    for (int language = ystr_german; language <= ystr_swedish; ++language) {
        const auto lang = TResourceLanguage(language);
        // A mask of 0 means no restriction and gives a row to each language of the loop; otherwise
        // the language's bit must be set.
        if (offered != 0 && (offered & ResourceLanguageBit(lang)) == 0) continue;
        const int row = FGrid->rowCount();
        FGrid->insertRow(row);
        auto* name = new QTableWidgetItem(LanguageName(lang));
        // Needed because the edit triggers set below would open the name cell for editing too.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setData(LangIdRole, language);
        auto* text = new QTableWidgetItem(strings->GetString(lang));
        FGrid->setItem(row, 0, name);
        FGrid->setItem(row, 1, text);
    }
    FGrid->resizeColumnToContents(0);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    // Long texts get a taller row to be edited in.
    FGrid->verticalHeader()->setDefaultSectionSize(
        strings->MemoContent() ? 60 : FGrid->fontMetrics().height() + 8);
    FGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Connected after the rows are filled, so that setItem cannot reach CellChanged and write the
    // loaded texts back.
    connect(FGrid, &QTableWidget::cellChanged, this, &TYFRM_LocalizeStrings::CellChanged);
}

void TYFRM_LocalizeStrings::CellChanged(int Row, int Column)
{
    // Only column 1 holds text to store; a change to a name cell is ignored.
    if (FInSetup || Column != 1) return;
    TYClass_LocalizeStrings* strings = Strings();
    const QTableWidgetItem* name = FGrid->item(Row, 0);
    const QTableWidgetItem* text = FGrid->item(Row, 1);
    if (!strings || !name || !text) return;
    // An empty text removes the language's item; the row stays, empty.
    strings->SetString(TResourceLanguage(name->data(LangIdRole).toInt()), text->text());
    PropertyChange(201);
}

TYFRM_LocalizeString::TYFRM_LocalizeString(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    FLBLegend = new QLabel(this);
    FLBLegend->setObjectName(QStringLiteral("LBLegend"));
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("tbx_LocalizeString"));
    layout->addRow(FLBLegend, FEdit);
    // The object gets the trimmed text while the edit keeps what was typed, so the caret does not
    // jump when a blank is entered between two words.
    connect(FEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup) return;
        if (auto* item = QuarvoCast<TYClass_LocalizeString>(GetPropertyClassObject()))
            item->SetContent(Text.trimmed());
    });
}

void TYFRM_LocalizeString::FillEdits()
{
    const auto* item = QuarvoCast<TYClass_LocalizeString>(GetPropertyClassObject());
    FLBLegend->setText(item ? LanguageName(item->Language()) : QString());
    FEdit->setText(item ? item->Content() : QString());
}

TYFRM_StringResourceEntry::TYFRM_StringResourceEntry(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    // Turkish, Spanish and Portuguese are kept but not offered here.
    const struct {
        const char* Name;
        quint32 Label;
        quint8 Ident;
    } languages[] = {
        {"EDDEU", 4315, 2}, {"EDENG", 4316, 3}, {"EDFRA", 4317, 5}, {"EDRUS", 4318, 6}, {"EDITA", 4575, 7}};
    for (const auto& l : languages) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(l.Name));
        layout->addRow(GetResStringColon(l.Label), edit);
        // Copied so that the lambda holds the value itself; l refers to a local array that is gone
        // once the constructor returns.
        const quint8 ident = l.Ident;
        FEdits.append({edit, ident});
        connect(edit, &QLineEdit::textChanged, this, [this, ident](const QString& Text) {
            if (FInSetup) return;
            if (auto* entry = QuarvoCast<TYClass_StringResourceEntry>(GetPropertyClassObject()))
                entry->SetPVString(ident, RightTrimmed(Text));
        });
    }
}

// Each edit is filled through the ident stored beside it in FEdits, the same one its handler
// writes to. Without an entry all edits are emptied.
void TYFRM_StringResourceEntry::FillEdits()
{
    const TY_Quarvo* entry = QuarvoCast<TYClass_StringResourceEntry>(GetPropertyClassObject());
    for (const TLanguageEdit& e : std::as_const(FEdits))
        e.Edit->setText(entry ? entry->GetPVString(e.Ident) : QString());
}

std::span<const TQuarvoFrameClass* const> ModelEditorFrameClasses()
{
    // Static because the returned span only points to the array and owns nothing.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_LocalizeStrings::QFrameClass,
        &TYFRM_LocalizeString::QFrameClass,
        &TYFRM_StringResourceEntry::QFrameClass,
    };
    return frames;
}
