/*
 * Shows a database's alias rows in a two-column grid, name and folder, and writes each change
 * straight to the document store. Fill() loads the rows once; after that a changed cell reaches
 * PostRow() through itemChanged, and the buttons lead to the insert, delete and folder methods.
 * The row's ID travels in the name cell under Qt::UserRole, with 0 marking a row that is not
 * stored yet. FFilling is the shared guard: it is set while code fills cells, so that only changes
 * meant to be saved are posted.
 */
#include "ui/documents/TDLG_ADC_EditAliasNames.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TDLG_ADC_EditAliasNames::TDLG_ADC_EditAliasNames(TYClass_Database& ADatabase,
                                                 TQuarvoDocumentServices& Services, QWidget* Parent)
    : TQuarvoDlgForm(Parent), Database(ADatabase), FServices(Services)
{
    setWindowTitle(GetResString(2871));
    ShowError = [](std::exception_ptr E) { QuarvoApplication::HandleException(E); };
    ChooseFolder = [this](const QString& Current) {
        return QFileDialog::getExistingDirectory(this, GetResString(1658) + QLatin1Char(':'), Current);
    };
    auto* top = new QVBoxLayout(this);
    auto* hint = new QLabel(GetResString(2922), this);
    hint->setWordWrap(true);
    top->addWidget(hint);
    auto* tools = new QHBoxLayout;
    BTInsert = new QPushButton(QStringLiteral("+"), this);
    BTDelete = new QPushButton(QStringLiteral("-"), this);
    BTFolder = new QPushButton(GetResString(1658) + QStringLiteral("..."), this);
    for (QPushButton* b : {BTInsert, BTDelete, BTFolder})
        tools->addWidget(b);
    tools->addStretch();
    top->addLayout(tools);
    EditGrid = new QTableWidget(0, 2, this);
    EditGrid->setHorizontalHeaderLabels({GetResString(2051), GetResString(2921)});
    EditGrid->horizontalHeader()->setStretchLastSection(true);
    EditGrid->setColumnWidth(0, 160);
    EditGrid->setSortingEnabled(false);
    top->addWidget(EditGrid, 1);
    top->setContentsMargins(15, 15, 15, 10);
    auto* bottom = new QHBoxLayout;
    ButtonClose = new QPushButton(GetResString(1659), this);
    bottom->addStretch();
    bottom->addWidget(ButtonClose);
    top->addLayout(bottom);
    // Qt emits itemChanged for changes made by code as well as for typed ones, so the flag decides
    // which of them are written.
    connect(EditGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        if (!FFilling) PostRow(Item->row());
    });
    connect(BTInsert, &QPushButton::clicked, this, [this] { InsertRow(); });
    connect(BTDelete, &QPushButton::clicked, this, [this] { DeleteRow(EditGrid->currentRow()); });
    connect(BTFolder, &QPushButton::clicked, this, [this] { ChooseRowFolder(EditGrid->currentRow()); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] {
        // A pending edit is posted before the window goes.
        if (QWidget* editor = EditGrid->focusWidget()) editor->clearFocus();
        EditGrid->setCurrentItem(nullptr);
        accept();
    });
    Fill();
    resize(560, 360);
}

void TDLG_ADC_EditAliasNames::Fill()
{
    FFilling = true;
    EditGrid->setRowCount(0);
    try {
        for (const TADCAliasRow& row : FServices.Store(Database).ReadAliasRows()) {
            const int r = EditGrid->rowCount();
            EditGrid->insertRow(r);
            auto* name = new QTableWidgetItem(row.Name);
            // PostRow() and DeleteRow() find the stored row through this ID, not through the name,
            // so an alias can be renamed in place.
            name->setData(Qt::UserRole, row.ID);
            EditGrid->setItem(r, 0, name);
            EditGrid->setItem(r, 1, new QTableWidgetItem(row.Folder));
        }
    } catch (...) {
        if (ShowError) ShowError(std::current_exception());
    }
    // Reached after a failed read too, because the handler above swallows the exception; a flag
    // left set would stop later edits from being saved.
    FFilling = false;
}

bool TDLG_ADC_EditAliasNames::PostRow(int Row)
{
    QTableWidgetItem* name = EditGrid->item(Row, 0);
    QTableWidgetItem* folder = EditGrid->item(Row, 1);
    // A row without a name stays in the grid only, and no message is shown. The same exit covers a
    // row index outside the grid, where item() returns null.
    if (!name || name->text().trimmed().isEmpty()) return false;
    TADCAliasRow row;
    row.ID = name->data(Qt::UserRole).toInt();
    row.Name = name->text().trimmed();
    row.Folder = folder ? folder->text().trimmed() : QString();
    try {
        const qint32 id = FServices.Store(Database).SaveAliasRow(row);
        // The new ID goes into a cell that is already in the grid, which emits itemChanged;
        // without the flag PostRow() would call itself. Example: a new row carries 0, the store
        // returns 7, and the next edit of that row is saved under 7.
        FFilling = true;
        name->setData(Qt::UserRole, id);
        FFilling = false;
        FServices.DOCUMENTS_GetAliasNames(Database);
        return true;
    } catch (...) {
        if (ShowError) ShowError(std::current_exception());
        return false;
    }
}

void TDLG_ADC_EditAliasNames::InsertRow()
{
    FFilling = true;
    const int r = EditGrid->rowCount();
    EditGrid->insertRow(r);
    auto* name = new QTableWidgetItem;
    // ID 0 makes the first PostRow() an insert. Nothing is stored until the row has a name.
    name->setData(Qt::UserRole, 0);
    EditGrid->setItem(r, 0, name);
    EditGrid->setItem(r, 1, new QTableWidgetItem);
    FFilling = false;
    EditGrid->setCurrentCell(r, 0);
}

void TDLG_ADC_EditAliasNames::DeleteRow(int Row)
{
    QTableWidgetItem* name = EditGrid->item(Row, 0);
    if (!name) return;
    const qint32 id = name->data(Qt::UserRole).toInt();
    try {
        // A row with ID 0 was never stored, so it just leaves the grid. For a stored row the grid
        // line goes last, so it stays visible when the store throws.
        if (id > 0) {
            FServices.Store(Database).DeleteAliasRow(id);
            FServices.DOCUMENTS_GetAliasNames(Database);
        }
        EditGrid->removeRow(Row);
    } catch (...) {
        if (ShowError) ShowError(std::current_exception());
    }
}

void TDLG_ADC_EditAliasNames::ChooseRowFolder(int Row)
{
    QTableWidgetItem* folder = EditGrid->item(Row, 1);
    if (!folder || !ChooseFolder) return;
    QString chosen = ChooseFolder(folder->text());
    if (chosen.isEmpty()) return;
    // "/srv/docs/" becomes "/srv/docs", while a lone "/" is kept by the size test.
    while (chosen.size() > 1 && (chosen.endsWith(QLatin1Char('/')) || chosen.endsWith(QLatin1Char('\\'))))
        chosen.chop(1);
    // Setting the text emits itemChanged, and that saves the row through PostRow(). If the name is
    // still empty nothing is written yet; the folder goes along when the name is entered, since
    // PostRow() reads both cells.
    folder->setText(chosen);
}

void ExecuteEditAliasNames(TYClass_Database& Database, TQuarvoDocumentServices& Services, QWidget* Parent)
{
    TDLG_ADC_EditAliasNames dialog(Database, Services, Parent);
    dialog.MoveToParentCenter();
    dialog.exec();
}
