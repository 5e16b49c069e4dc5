/*
 * Runs a map search from a small form and shows its outcome. A query handed to the panel fills the
 * controls; after that the controls hold the user's edits, and only a search writes them back. The
 * button and the Return key start the same search. While a query is attached its status callback
 * captures the panel, so the callback is cleared before the query is swapped and before the panel
 * goes.
 */
#include "ui/maps/TRUZAMapSearchPanel.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

TRUZAMapSearchPanel::TRUZAMapSearchPanel(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QGridLayout(this);
    Edit_Condition = new QLineEdit(this);
    Edit_Condition->setObjectName(QStringLiteral("Edit_Condition"));
    // The row number is cast to the enum in Search and back in ShowQuery: a row added out of step
    // with the enum would select another mode.
    Combo_Mode = new QComboBox(this);
    Combo_Mode->setObjectName(QStringLiteral("Combo_Mode"));
    // In the order of TMapSearchMode.
    Combo_Mode->addItems({GetResString(4156), GetResString(1656), GetResString(5098)});
    Combo_Extent = new QComboBox(this);
    Combo_Extent->setObjectName(QStringLiteral("Combo_Extent"));
    // In the order of TMapSearchExtent.
    Combo_Extent->addItems({GetResString(5001), GetResString(5000)});
    Check_MoveToResults = new QCheckBox(GetResString(8169), this);
    Check_MoveToResults->setObjectName(QStringLiteral("Check_MoveToResults"));
    Btn_Search = new QPushButton(GetResString(5002), this);
    Btn_Search->setObjectName(QStringLiteral("Btn_Search"));
    LB_Result = new QLabel(this);
    LB_Result->setObjectName(QStringLiteral("LB_Result"));
    LB_Result->setWordWrap(true);
    Progress = new QProgressBar(this);
    Progress->setRange(0, 100);
    Progress->setVisible(false);
    layout->addWidget(new QLabel(GetResString(1948), this), 0, 0);
    layout->addWidget(Edit_Condition, 0, 1, 1, 2);
    layout->addWidget(Combo_Mode, 1, 1);
    layout->addWidget(Combo_Extent, 1, 2);
    layout->addWidget(Check_MoveToResults, 2, 1);
    layout->addWidget(Btn_Search, 2, 2);
    layout->addWidget(LB_Result, 3, 0, 1, 3);
    layout->addWidget(Progress, 4, 0, 1, 3);
    layout->setRowStretch(5, 1);
    connect(Btn_Search, &QPushButton::clicked, this, &TRUZAMapSearchPanel::Search);
    connect(Edit_Condition, &QLineEdit::returnPressed, this, &TRUZAMapSearchPanel::Search);
    connect(Combo_Mode, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    UpdateControls();
}

TRUZAMapSearchPanel::~TRUZAMapSearchPanel()
{
    // The query may outlive the panel, and its callback would then write to a deleted progress
    // bar. A query that goes first has to be detached with SetQuery(nullptr).
    if (FQuery) FQuery->OnStatusChanged = nullptr;
}

void TRUZAMapSearchPanel::SetQuery(TYClass_RUZA_MapSearchQuery* Query)
{
    if (FQuery) FQuery->OnStatusChanged = nullptr;
    FQuery = Query;
    if (FQuery)
        FQuery->OnStatusChanged = [this] {
            // A negative percentage leaves the bar where it stands.
            if (FQuery->PercentageDone() >= 0) Progress->setValue(FQuery->PercentageDone());
        };
    ShowQuery();
}

void TRUZAMapSearchPanel::ShowQuery()
{
    // Without a query the controls keep their last values; only the result line is emptied.
    if (FQuery) {
        Edit_Condition->setText(FQuery->SearchCondition());
        Combo_Mode->setCurrentIndex(int(FQuery->SearchMode()));
        Combo_Extent->setCurrentIndex(int(FQuery->SearchExtentType()));
        Check_MoveToResults->setChecked(FQuery->MoveToResults());
    }
    LB_Result->clear();
    UpdateControls();
}

void TRUZAMapSearchPanel::UpdateControls()
{
    setEnabled(FQuery != nullptr);
    // Hidden shapes are no place to move to.
    Check_MoveToResults->setEnabled(Combo_Mode->currentIndex() != int(msm_HideNotMatching));
}

void TRUZAMapSearchPanel::Search()
{
    if (!FQuery) return;
    // The setters start a successive search again only when something
    // changed: the same search steps on to the next match.
    if (FQuery->SearchCondition() != Edit_Condition->text())
        FQuery->SetSearchCondition(Edit_Condition->text());
    // An empty combo box reports -1; that becomes 0, the first mode, not a value outside the enum.
    const auto mode = TMapSearchMode(std::max(0, Combo_Mode->currentIndex()));
    if (FQuery->SearchMode() != mode) FQuery->SetSearchMode(mode);
    const auto extent = TMapSearchExtent(std::max(0, Combo_Extent->currentIndex()));
    if (FQuery->SearchExtentType() != extent) FQuery->SetSearchExtentType(extent);
    // A disabled box keeps its tick, so the query is asked as well, after mode and extent have
    // been set.
    FQuery->SetMoveToResults(Check_MoveToResults->isChecked() && FQuery->MoveToResultPossible());
    Progress->setValue(0);
    Progress->setVisible(true);
    try {
        FQuery->DoSearch(true);
        LB_Result->setText(FQuery->ResultCount() < 0 ? QString() : FQuery->ResultText());
    } catch (const EQuarvoError& e) {
        // Several errors are shown one below the other; without a list the plain message stands.
        LB_Result->setText(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n')));
    }
    Progress->setVisible(false);
    emit searched();
}
