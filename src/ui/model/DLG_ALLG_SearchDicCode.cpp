/*
 * Lets the user find a dictionary code by its code, text or norm text and gives the choice back to
 * an edit field. The functions at the end prepare a query helper and run a modal dialog, which has
 * the dictionary fill the helper when it is first shown. The dialog sorts one of the helper's
 * lists into a model, and a proxy filters it while the user types; a tree can show the codes by
 * class. CalcResult() turns the current entry into ResString and FResCode, which the caller reads
 * after closing. Dictionary and helper are borrowed and must outlive the dialog.
 */
#include "ui/model/DLG_ALLG_SearchDicCode.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "ui/model/QuarvoCodeSearchResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStringListModel>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// Holds the size of the last closed dialog for the next one; the setter does not let it fall below
// 550 by 550.
QSize gDialogSize(550, 550);

constexpr int CodeRole = Qt::UserRole + 1;   // the code text of a tree node ("" for a class node)
constexpr int ClassRole = Qt::UserRole + 2;  // the node is a class node

bool HasOption(const TDictionaryQueryHelper* Helper, TSIDOption Option)
{
    // An option is a bit number and not a mask: option 3 tests the value 8. A null helper has no
    // options.
    return Helper && (Helper->SIDOptions & (1u << Option)) != 0;
}

// With "sand" as the search, the full-text match finds "Fine sand", while the other finds entries
// that begin with it, such as "Sandstone".
bool TextMatches(const QString& Text, const QString& Search, bool FullText)
{
    return FullText ? Text.contains(Search, Qt::CaseInsensitive)
                    : Text.startsWith(Search, Qt::CaseInsensitive);
}

// The collation of the user-interface language: an alphabetical order in
// which "a" and "A" stand together, not the code-point order.
QCollator UiCollator()
{
    // English also serves the interface languages that have no case below.
    QLocale::Language language = QLocale::English;
    switch (CurrentResourceLanguage()) {
    case ystr_german: language = QLocale::German; break;
    case ystr_dutch: language = QLocale::Dutch; break;
    case ystr_france: language = QLocale::French; break;
    case ystr_russian: language = QLocale::Russian; break;
    case ystr_italian: language = QLocale::Italian; break;
    case ystr_portugese: language = QLocale::Portuguese; break;
    case ystr_turkish: language = QLocale::Turkish; break;
    case ystr_spanish: language = QLocale::Spanish; break;
    case ystr_polish: language = QLocale::Polish; break;
    case ystr_swedish: language = QLocale::Swedish; break;
    default: break;
    }
    QCollator collator{QLocale(language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

quint8 DictionarySearchMode()
{
    return DictionarySearchSettings().ListKind;
}

void SetDictionarySearchMode(quint8 Mode)
{
    TDictionarySearchSettings s = DictionarySearchSettings();
    // A value beyond the known list kinds becomes the long-text list. The settings are read,
    // changed and written back as a whole so that the other options survive.
    s.ListKind = Mode <= dlk_NormTexts ? Mode : quint8(dlk_LongTexts);
    SetDictionarySearchSettings(s);
}

bool DictionarySearchFullText()
{
    return DictionarySearchSettings().MatchAnywhere;
}

void SetDictionarySearchFullText(bool On)
{
    TDictionarySearchSettings s = DictionarySearchSettings();
    s.MatchAnywhere = On;
    SetDictionarySearchSettings(s);
}

QSize DictionarySearchDialogSize()
{
    return gDialogSize;
}

void SetDictionarySearchDialogSize(QSize Size)
{
    gDialogSize = Size.expandedTo(QSize(550, 550));
}

// The list filter: entries that contain the search text (or begin with it),
// ignoring case; the source is collated once, so the proxy does not sort.
class TCodeSearchListFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetSearch(const QString& Text, bool FullText)
    {
        // RebuildList() calls this for list-kind changes too, so an unchanged search does not
        // filter all rows again.
        if (Text == FText && FullText == FFullText) return;
        FText = Text;
        FFullText = FullText;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int Row, const QModelIndex& Parent) const override
    {
        if (FText.isEmpty()) return true;
        return TextMatches(sourceModel()->index(Row, 0, Parent).data().toString(), FText, FFullText);
    }

private:
    QString FText;
    bool FFullText = true;
};

// The tree filter, recursive: a node shows when it matches or when a node
// below it shows; class nodes with children never match on their own, and a
// code node with children only by its own code or text.
class TCodeSearchTreeFilter : public QSortFilterProxyModel {
public:
    explicit TCodeSearchTreeFilter(QObject* Parent) : QSortFilterProxyModel(Parent)
    {
        // This makes the proxy keep the parents of an accepted row; without it a matching code
        // would vanish with its class, which filterAcceptsRow() turns down.
        setRecursiveFilteringEnabled(true);
    }
    void SetSearch(const QString& Text, bool FullText)
    {
        FText = Text;
        FFullText = FullText;
        invalidateFilter();
    }
    const QString& Search() const { return FText; }

protected:
    bool filterAcceptsRow(int Row, const QModelIndex& Parent) const override
    {
        const QModelIndex code = sourceModel()->index(Row, 0, Parent);
        const bool hasChildren = sourceModel()->rowCount(code) > 0;
        if (FText.isEmpty()) return true;
        // A class that matched by its own name could stand there without a single code below it.
        // Returning false leaves it to its children whether it shows; a class without children
        // goes on to the text test.
        if (hasChildren && code.data(ClassRole).toBool()) return false;
        const QString text = sourceModel()->index(Row, 1, Parent).data().toString();
        // Column 0 holds the code and column 1 the text, and a hit in either is enough.
        return TextMatches(code.data().toString(), FText, FFullText) || TextMatches(text, FText, FFullText);
    }

private:
    QString FText;
    bool FFullText = true;
};

// Builds and connects the widgets without any dictionary content, because the caller assigns the
// dictionary, the helper and the codes after construction. Setup() fills them in at the first
// show.
TDlgSearchCode::TDlgSearchCode(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowTitle(GetResString(1747));
    setMinimumSize(550, 550);
    resize(DictionarySearchDialogSize());
    auto* layout = new QVBoxLayout(this);

    FPN1 = new QWidget(this);
    FPN1->setObjectName(QStringLiteral("PN1"));
    auto* pn1 = new QVBoxLayout(FPN1);
    pn1->setContentsMargins(0, 0, 0, 0);
    FLabelCode = new QLabel(FPN1);
    FLabelCode->setObjectName(QStringLiteral("LabelCode"));
    QFont bold = FLabelCode->font();
    bold.setBold(true);
    FLabelCode->setFont(bold);
    FLabelKlar = new QLabel(FPN1);
    FLabelKlar->setObjectName(QStringLiteral("LabelKlar"));
    FLabelKlar->setWordWrap(true);
    pn1->addWidget(FLabelCode);
    pn1->addWidget(FLabelKlar);
    layout->addWidget(FPN1);

    FPN2 = new QWidget(this);
    FPN2->setObjectName(QStringLiteral("PN2"));
    auto* pn2 = new QHBoxLayout(FPN2);
    pn2->setContentsMargins(0, 0, 0, 0);
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->addWidget(new QLabel(GetResString(2453) + QLatin1Char(':'), FPN2));
    FLBSel = new QListWidget(FPN2);
    FLBSel->setObjectName(QStringLiteral("LBSel"));
    FLBSel->setMaximumHeight(90);
    choiceColumn->addWidget(FLBSel);
    pn2->addLayout(choiceColumn, 1);
    auto* buttons = new QVBoxLayout;
    FBtPlus = new QToolButton(FPN2);
    FBtPlus->setObjectName(QStringLiteral("BtPlus"));
    FBtPlus->setText(QStringLiteral("+"));
    FBtMin = new QToolButton(FPN2);
    FBtMin->setObjectName(QStringLiteral("BtMin"));
    FBtMin->setText(QStringLiteral("-"));
    buttons->addWidget(FBtPlus);
    buttons->addWidget(FBtMin);
    buttons->addStretch();
    pn2->addLayout(buttons);
    layout->addWidget(FPN2);
    // The choice list belongs to the multiple choice and stays hidden until Setup() finds that
    // mode.
    FPN2->hide();

    auto* groups = new QHBoxLayout;
    FGB1 = new QGroupBox(GetResString(1693) + QLatin1Char(':'), this);
    FGB1->setObjectName(QStringLiteral("GB1"));
    auto* gb1 = new QVBoxLayout(FGB1);
    FRBKlar = new QRadioButton(GetResString(1798), FGB1);
    FRBKlar->setObjectName(QStringLiteral("RBKlar"));
    FRBCode = new QRadioButton(GetResString(1778), FGB1);
    FRBCode->setObjectName(QStringLiteral("RBCode"));
    FRBNorm = new QRadioButton(GetResString(1833) + QStringLiteral(" / ") + GetResString(2801), FGB1);
    FRBNorm->setObjectName(QStringLiteral("RBNorm"));
    gb1->addWidget(FRBKlar);
    gb1->addWidget(FRBCode);
    gb1->addWidget(FRBNorm);
    groups->addWidget(FGB1);
    FGB2 = new QGroupBox(GetResString(2253), this);
    FGB2->setObjectName(QStringLiteral("GB2"));
    auto* gb2 = new QVBoxLayout(FGB2);
    FRBListe = new QRadioButton(GetResString(3170), FGB2);
    FRBListe->setObjectName(QStringLiteral("RBListe"));
    FRBTree = new QRadioButton(GetResString(3169), FGB2);
    FRBTree->setObjectName(QStringLiteral("RBTree"));
    FCBAll = new QCheckBox(GetResString(3002), FGB2);
    FCBAll->setObjectName(QStringLiteral("CBAll"));
    FCBAll->hide();
    gb2->addWidget(FRBListe);
    gb2->addWidget(FRBTree);
    gb2->addWidget(FCBAll);
    FRBListe->setChecked(true);
    groups->addWidget(FGB2);
    layout->addLayout(groups);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(GetResString(1748), this);
    FLBEdit = new QLineEdit(this);
    FLBEdit->setObjectName(QStringLiteral("LBEdit"));
    FLBEdit->setMaxLength(80);
    searchLabel->setBuddy(FLBEdit);
    FCBFull = new QCheckBox(GetResString(2611), this);
    FCBFull->setObjectName(QStringLiteral("CBFull"));
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(FLBEdit, 1);
    searchRow->addWidget(FCBFull);
    layout->addLayout(searchRow);

    FListModel = new QStringListModel(this);
    FListFilter = new TCodeSearchListFilter(this);
    FListFilter->setSourceModel(FListModel);
    FLBKlar = new QListView(this);
    FLBKlar->setObjectName(QStringLiteral("LBKlar"));
    FLBKlar->setModel(FListFilter);
    FLBKlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tooltip events for the entries arrive at the viewport, so a filter on the list view itself
    // would miss them.
    FLBKlar->viewport()->installEventFilter(this);
    FLBKlar->setMouseTracking(true);
    layout->addWidget(FLBKlar, 1);

    // The code or class name stands in column 0 together with both custom roles, and the text in
    // column 1. Code that starts from a clicked cell has to go to column 0 for the roles.
    FTreeModel = new QStandardItemModel(0, 2, this);
    FTreeModel->setHorizontalHeaderLabels({GetResString(1778), GetResString(1798)});
    FTreeFilter = new TCodeSearchTreeFilter(this);
    FTreeFilter->setSourceModel(FTreeModel);
    FDictionaryView = new QTreeView(this);
    FDictionaryView->setObjectName(QStringLiteral("DictionaryView"));
    FDictionaryView->setModel(FTreeFilter);
    FDictionaryView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDictionaryView->hide();
    layout->addWidget(FDictionaryView, 1);

    auto* results = new QHBoxLayout;
    results->addWidget(new QLabel(GetResString(1749) + QLatin1Char(':'), this));
    FResLabel = new QLabel(this);
    FResLabel->setObjectName(QStringLiteral("ResLabel"));
    FResLabel->setFont(bold);
    results->addWidget(FResLabel, 1);
    results->addWidget(new QLabel(GetResString(1833) + QLatin1Char(':'), this));
    FDinLabel = new QLabel(this);
    FDinLabel->setObjectName(QStringLiteral("DinLabel"));
    results->addWidget(FDinLabel, 1);
    layout->addLayout(results);
    FLink_Label = new QLabel(this);
    FLink_Label->setObjectName(QStringLiteral("lbl_Link"));
    FLink_Label->setTextFormat(Qt::RichText);
    FLink_Label->hide();
    connect(FLink_Label, &QLabel::linkActivated, this, [this] {
        // Only web pages are opened: a configured "file:" address or a
        // program path would be run by the desktop.
        if (FLink.scheme() == QLatin1String("http") || FLink.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(FLink);
    });
    layout->addWidget(FLink_Label);

    auto* box = new QDialogButtonBox(this);
    FButtonOK = box->addButton(GetResString(1750), QDialogButtonBox::AcceptRole);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setDefault(true);
    QPushButton* cancel = box->addButton(GetResString(1652), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    QPushButton* help = box->addButton(GetResString(2684), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("ButtonHelp"));
    // The button does not accept directly: TryAccept() first checks the selection and, in a
    // multiple choice, collects the codes.
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
    layout->addWidget(box);
    FStatBar = new QStatusBar(this);
    FStatBar->setObjectName(QStringLiteral("StatBar"));
    FStatBar->setSizeGripEnabled(false);
    layout->addWidget(FStatBar);

    connect(FLBEdit, &QLineEdit::textChanged, this, [this] {
        // Setup() changes these controls itself. Without the flag their signals would rebuild the
        // list and write the shared settings before the dialog is ready.
        if (!FInSetup) RebuildList();
    });
    connect(FCBFull, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup) return;
        SetDictionarySearchFullText(On);
        RebuildList();
    });
    for (QRadioButton* mode : {FRBKlar, FRBCode, FRBNorm})
        connect(mode, &QRadioButton::toggled, this, [this](bool On) {
            // Switching the mode makes two buttons send toggled; reacting to the one turned on
            // gives one rebuild for each change.
            if (On && !FInSetup) OnModeChanged();
        });
    connect(FRBTree, &QRadioButton::toggled, this, [this] {
        if (!FInSetup) OnViewChanged();
    });
    connect(FCBAll, &QCheckBox::toggled, this, [this] {
        if (FInSetup || !TheDic) return;
        // The code has to be read before the lists are refilled, so that the same entry can be
        // found again in the longer or shorter list.
        const QString code = CurrentCode();
        FillLists();
        // FillSourceList() does nothing while the mode is unchanged. 255 matches no list kind and
        // so forces it to take over the new contents.
        FListMode = 255;
        RebuildList();
        SelectCodeInList(code);
    });
    // The selection models are connected after setModel(), because that call gives a view a new
    // one.
    connect(FLBKlar->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!FInSetup) CalcResult();
    });
    connect(FDictionaryView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!FInSetup) CalcResult();
    });
    connect(FLBKlar, &QListView::doubleClicked, this, [this] {
        // In a multiple choice the double click collects the entry and leaves the dialog open;
        // otherwise it works like the OK button.
        if (MultiMode()) {
            AddChoice();
        } else if (TryAccept()) {
            accept();
        }
    });
    connect(FDictionaryView, &QTreeView::doubleClicked, this, [this] {
        // In a single choice a double click in the tree does not close the dialog, since it also
        // opens and closes branches.
        if (MultiMode()) AddChoice();
    });
    connect(FBtPlus, &QToolButton::clicked, this, &TDlgSearchCode::AddChoice);
    connect(FBtMin, &QToolButton::clicked, this, &TDlgSearchCode::RemoveChoice);
    connect(FLBSel, &QListWidget::itemClicked, this, [this] { OnChoiceClicked(); });
}

TDlgSearchCode::~TDlgSearchCode() = default;

bool TDlgSearchCode::MultiMode() const
{
    // Both options are needed; sido_EditMultiLong without sido_GetLong remains a single choice.
    return HasOption(QueryHelper, sido_GetLong) && HasOption(QueryHelper, sido_EditMultiLong);
}

void TDlgSearchCode::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // By now the caller has set its fields, which was not yet so in the constructor. A dialog
    // filled as a help picture keeps its sample content.
    if (FFirstActivate && !FHelpPicture) Setup();
}

void TDlgSearchCode::done(int Result)
{
    // accept() and reject() both end up here, so the size is remembered after a cancel too.
    SetDictionarySearchDialogSize(size());
    TQuarvoDlgForm::done(Result);
}

// Runs once. FInSetup silences the handlers while the controls get their values, and after that a
// single RebuildList() does the work that each of them would have started.
void TDlgSearchCode::Setup()
{
    if (!FFirstActivate) return;
    FFirstActivate = false;
    FInSetup = true;
    if (MultiMode()) {
        FPN1->hide();
        FPN2->show();
        // Empty parts are skipped, so "fS, ,gS" gives two entries. A code the dictionary does not
        // know is shown as it stands but carries no user data, and TryAccept() collects the
        // entries that have some.
        for (const QString& part : TheCodes.split(u',')) {
            const QString p = part.trimmed();
            if (p.isEmpty()) continue;
            const IQuarvoDictionaryCode* code = TheDic ? TheDic->SEARCH_SearchCode(p, false) : nullptr;
            auto* item = new QListWidgetItem(code ? code->TranslationInputLong() : p, FLBSel);
            if (code) item->setData(Qt::UserRole, code->Code());
        }
    } else {
        FLabelCode->setText(TheCodes);
        FLabelKlar->setText(TheTranslation);
    }
    if (TheDic && QueryHelper) {
        // The name is the registration's (a dictionary file need not hold one).
        const TYClass_DictionaryRegistration* full = QuarvoGlobalDictionaryRegistration();
        const QString descriptor = TheDic->Description()->Descriptor();
        const QString name = full && full->HasRegistrationItem(descriptor)
                                 ? full->GetDictionaryNameIPLocalized(descriptor)
                                 : TheDic->DisplayNameText();
        setWindowTitle(GetResString(1747) + QStringLiteral(": ") +
                       (name.isEmpty() ? TheDic->DisplayNameText() : name));
        FillLists();
        // FillLists() has to come first, because the count is that of the list it has just filled.
        CanShowNorm = !QueryHelper->DuplDinCodes && QueryHelper->DINCodes.Count() > 0;
        FRBNorm->setEnabled(CanShowNorm);
        // The stored mode can come from a search in another dictionary; without this step a
        // disabled button would be the checked one.
        if (!CanShowNorm && DictionarySearchMode() == dlk_NormTexts) SetDictionarySearchMode(dlk_LongTexts);
        // The tree is offered if the dictionary has one, the query is not limited to certain class
        // nodes and the option does not forbid it. The other methods rely on this flag and leave
        // the tree alone when it is false.
        FCanShowTree = TheDic->TREE_HasTree() && QueryHelper->Restriction.ClassNodes.isEmpty() &&
                       !HasOption(QueryHelper, sido_DisableTreeSearch);
        if (FCanShowTree) {
            BuildTree();
            FRBListe->setChecked(true);
        }
        // The group also holds the box for showing all codes, so an input category is enough to
        // make it visible without a tree.
        FGB2->setVisible(FCanShowTree || !QueryHelper->Restriction.InputCategory.isEmpty());
        FRBListe->setVisible(FCanShowTree);
        FRBTree->setVisible(FCanShowTree);
    } else {
        FLabelCode->clear();
        FLabelKlar->clear();
        FGB2->hide();
    }
    FCBAll->setVisible(QueryHelper && !QueryHelper->Restriction.InputCategory.isEmpty());
    // Read after the fallback above, which may just have changed the mode.
    const quint8 mode = DictionarySearchMode();
    (mode == dlk_Codes ? FRBCode : mode == dlk_NormTexts ? FRBNorm : FRBKlar)->setChecked(true);
    FCBFull->setChecked(DictionarySearchFullText());
    FInSetup = false;
    RebuildList();
    // Several codes separated by commas have no single entry to select, so the selection is left
    // alone then.
    if (!TheCodes.contains(u',')) SelectCodeInList(TheCodes.trimmed());
    // Selecting the list view (possible only with a tree) selects its first
    // entry when nothing is selected.
    if (FCanShowTree && !FLBKlar->currentIndex().isValid() && FListFilter->rowCount() > 0)
        FLBKlar->setCurrentIndex(FListFilter->index(0, 0));
    CalcResult();
    // Tells the user why the list is empty when the restriction to class nodes leaves no codes.
    if (TheDic && QueryHelper && !QueryHelper->Restriction.ClassNodes.isEmpty() &&
        QueryHelper->ShortCodes.Count() == 0)
        ShowMessageDlgResFmt(2803, {TheDic->DisplayNameText()}, mtInformation, 1747);
}

void TDlgSearchCode::FillLists()
{
    if (!TheDic || !QueryHelper) return;
    // "Show all codes" lifts the input category for this fill only.
    const QString category = QueryHelper->Restriction.InputCategory;
    if (FCBAll->isChecked()) QueryHelper->Restriction.InputCategory.clear();
    TheDic->SEARCH_FillQueryHelper(*QueryHelper);
    // The dictionary reads the category from the helper, so it is cleared there for the call. It
    // has to be put back because ShowStatus() tests it and later fills start from it.
    QueryHelper->Restriction.InputCategory = category;
}

void TDlgSearchCode::FillSourceList()
{
    const quint8 mode = DictionarySearchMode();
    // While the user types, the mode stays the same and the filter alone does the work; sorting is
    // needed when the list kind changes or when FListMode has been reset.
    if (mode == FListMode) return;
    FListMode = mode;
    QList<TDictionaryCodeText> items;
    if (QueryHelper) {
        const TDictionaryCodeTextList& list = mode == dlk_Codes       ? QueryHelper->ShortCodes
                                              : mode == dlk_NormTexts ? QueryHelper->DINCodes
                                                                      : QueryHelper->LongCodes;
        items = list.Items();
    }
    const QCollator collator = UiCollator();
    // The stable sort keeps entries that compare equal, such as "a" and "A", in the order of the
    // helper's list.
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const TDictionaryCodeText& a, const TDictionaryCodeText& b) {
                         return collator.compare(a.Text, b.Text) < 0;
                     });
    QStringList texts;
    texts.reserve(items.size());
    // FRowCodes runs parallel to the rows of the source model and not to the visible ones: both
    // are filled in the same loop, and a row of the view has to be mapped through the filter
    // before it is used as an index here.
    FRowCodes.clear();
    FRowCodes.reserve(items.size());
    for (const TDictionaryCodeText& item : std::as_const(items)) {
        texts << item.Text;
        FRowCodes << item.Code;
    }
    // This resets the model and with it the current entry, which is why RebuildList() notes the
    // code beforehand.
    FListModel->setStringList(texts);
}

void TDlgSearchCode::RebuildList()
{
    if (FHelpPicture) return;
    // The entry is remembered by its code, since its row and text differ from one list kind to
    // another. It has to be read before FillSourceList() replaces the rows.
    const QString code = CurrentCode();
    FillSourceList();
    FListFilter->SetSearch(FLBEdit->text(), DictionarySearchFullText());
    FilterTree();
    // A code that the filter now hides is not found and not selected.
    if (!code.isEmpty()) SelectCodeInList(code);
    CalcResult();
}

void TDlgSearchCode::BuildTree()
{
    FTreeModel->removeRows(0, FTreeModel->rowCount());
    if (!TheDic || !QueryHelper) return;
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // A copy is changed here, so the helper's own category stays in force.
    TDictionaryQueryRestriction restriction = QueryHelper->Restriction;
    if (FCBAll->isChecked()) restriction.InputCategory.clear();
    TheDic->TREE_GenTree(*tree, &restriction, CurrentDataInputLanguage());
    TYClass_QuarvoTreeNodes* items = tree->GetItems();
    if (!items) return;
    // The loop walks the siblings and calls itself for the children; a node without children
    // passes null and the inner loop ends at once. The named std::function is what allows the
    // lambda to call itself.
    std::function<void(TYClass_QuarvoTreeNode*, QStandardItem*)> add = [&](TYClass_QuarvoTreeNode* node,
                                                                           QStandardItem* parent) {
        for (; node; node = node->GetNextSibling()) {
            const QString text = node->Text();
            // The node text carries both columns: "fS", a tab and "Fine sand" become code and
            // text. Without a tab the whole text goes into column 0.
            const qsizetype tab = text.indexOf(u'\t');
            auto* data = static_cast<TYClass_DictionaryTreeNode*>(node->Data());
            // A node without data counts as a class, so it cannot be chosen as a code.
            const bool isClass = !data || data->NodeType() == dicttn_class;
            auto* codeItem = new QStandardItem(tab >= 0 ? text.left(tab) : text);
            auto* textItem = new QStandardItem(tab >= 0 ? text.mid(tab + 1) : QString());
            // The empty code of a class node is what makes SelectedTreeCode() return null for it
            // and TryAccept() refuse it.
            codeItem->setData(isClass ? QString() : codeItem->text(), CodeRole);
            codeItem->setData(isClass, ClassRole);
            QFont font = codeItem->font();
            font.setBold(true);
            codeItem->setFont(font);
            if (isClass) {
                codeItem->setForeground(QColor(0, 0, 128));
                textItem->setForeground(QColor(0, 0, 128));
            }
            if (parent)
                parent->appendRow({codeItem, textItem});
            else
                FTreeModel->appendRow({codeItem, textItem});
            add(node->GetFirstChild(), codeItem);
        }
    };
    add(items->GetFirstNode(), nullptr);
    // Depth 0 opens the top nodes, so their direct children show while deeper branches stay
    // closed.
    FDictionaryView->expandToDepth(0);
    FDictionaryView->resizeColumnToContents(0);
}

void TDlgSearchCode::FilterTree()
{
    if (!FCanShowTree) return;
    const QString search = FLBEdit->text().trimmed();
    FTreeFilter->SetSearch(search, DictionarySearchFullText());
    // Hits can lie deep in closed branches, so a search opens all of them. Clearing the search
    // does not close them again.
    if (!search.isEmpty()) FDictionaryView->expandAll();
    FDictionaryView->resizeColumnToContents(0);
}

const TYClass_DictionaryCode* TDlgSearchCode::SelectedListCode(QString* EntryText) const
{
    const QModelIndex index = FLBKlar->currentIndex();
    if (!index.isValid()) return nullptr;
    // The visible row has to be mapped back: with a filter set, visible row 0 can be source row
    // 37, and FRowCodes is indexed by the latter.
    const int row = FListFilter->mapToSource(index).row();
    if (EntryText) *EntryText = index.data().toString();
    return row >= 0 && row < FRowCodes.size() ? FRowCodes.at(row) : nullptr;
}

const TYClass_DictionaryCode* TDlgSearchCode::SelectedTreeCode(QString* TextColumn) const
{
    const QModelIndex index = FDictionaryView->currentIndex();
    if (!index.isValid() || !TheDic) return nullptr;
    // The current cell may be in either column, but the code role is stored in column 0.
    const QModelIndex codeIndex = index.siblingAtColumn(0);
    // The text is handed out before the test for a code, so a class node fills it too although
    // null is returned.
    if (TextColumn) *TextColumn = index.siblingAtColumn(1).data().toString();
    const QString code = codeIndex.data(CodeRole).toString();
    if (code.isEmpty()) return nullptr;
    return dynamic_cast<const TYClass_DictionaryCode*>(TheDic->SEARCH_SearchCode(code, false));
}

QString TDlgSearchCode::CurrentCode() const
{
    const TYClass_DictionaryCode* code =
        FDictionaryView->isVisible() || FRBTree->isChecked() ? SelectedTreeCode() : SelectedListCode();
    return code ? code->Code() : QString();
}

// Goes through the visible rows and takes the first one with this code. When none has it, the
// current entry stays as it is.
void TDlgSearchCode::SelectCodeInList(const QString& Code)
{
    if (Code.isEmpty()) return;
    for (int row = 0; row < FListFilter->rowCount(); ++row) {
        const int source = FListFilter->mapToSource(FListFilter->index(row, 0)).row();
        if (source >= 0 && source < FRowCodes.size() && FRowCodes.at(source) &&
            FRowCodes.at(source)->Code() == Code) {
            FLBKlar->setCurrentIndex(FListFilter->index(row, 0));
            FLBKlar->scrollTo(FLBKlar->currentIndex());
            return;
        }
    }
}

void TDlgSearchCode::SelectCodeInTree(const QString& Code)
{
    if (Code.isEmpty()) return;
    // The search runs in the filtered model, because the view can select nodes that show there and
    // its indexes have to come from that model.
    const QModelIndexList found = FTreeFilter->match(FTreeFilter->index(0, 0), CodeRole, Code, 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) return;
    FDictionaryView->setCurrentIndex(found.first());
    FDictionaryView->scrollTo(found.first());
}

void TDlgSearchCode::SetTreeView(bool Tree)
{
    (Tree && FCanShowTree ? FRBTree : FRBListe)->setChecked(true);
    // toggled is not sent when the button was already checked, so the views are brought into line
    // here in any case.
    OnViewChanged();
}

void TDlgSearchCode::OnViewChanged()
{
    if (!FCanShowTree) {
        FDictionaryView->hide();
        FLBKlar->show();
        return;
    }
    const bool tree = FRBTree->isChecked();
    // The radio button has already switched, so the last choice has to be read from the view that
    // is being left.
    const TYClass_DictionaryCode* previous = tree ? SelectedListCode() : SelectedTreeCode();
    FDictionaryView->setVisible(tree);
    FLBKlar->setVisible(!tree);
    // The list kinds apply to the list alone, so their group is disabled while the tree shows.
    FGB1->setEnabled(!tree);
    FRBNorm->setEnabled(!tree && CanShowNorm);
    if (previous) {
        if (tree)
            SelectCodeInTree(previous->Code());
        else
            SelectCodeInList(previous->Code());
    }
    // A list without a current entry would give an empty result, so the first entry is taken.
    if (!tree && !FLBKlar->currentIndex().isValid() && FListFilter->rowCount() > 0)
        FLBKlar->setCurrentIndex(FListFilter->index(0, 0));
    CalcResult();
}

void TDlgSearchCode::OnModeChanged()
{
    // The mode has to be stored before the rebuild, because FillSourceList() reads it from the
    // settings and compares it with the list on show.
    SetDictionarySearchMode(FRBCode->isChecked()   ? dlk_Codes
                            : FRBNorm->isChecked() ? dlk_NormTexts
                                                   : dlk_LongTexts);
    RebuildList();
}

void TDlgSearchCode::ShowStatus()
{
    QString status = GetResString(3940) + QStringLiteral(": ") + QString::number(FListFilter->rowCount());
    // The category is named while it really limits the list, so not when all codes are shown.
    if (QueryHelper && !QueryHelper->Restriction.InputCategory.isEmpty() && !FCBAll->isChecked())
        status += QStringLiteral("   -   ") + QueryHelper->Restriction.InputCategoryName;
    FStatBar->showMessage(status);
}

// Brings the result, the labels and the link into line with the current entry. FResCode gets the
// code, while ResString gets what the caller asked for: for "fS" with the text "Fine sand" it is
// the text with sido_GetLong and the code without it.
void TDlgSearchCode::CalcResult()
{
    if (FHelpPicture) return;
    // Cleared first, so that without a selection the caller and AddChoice() do not see the
    // previous result.
    ResString.clear();
    FResCode.clear();
    FLink.clear();
    ShowStatus();
    const bool getLong = HasOption(QueryHelper, sido_GetLong);
    const TYClass_DictionaryCode* code = nullptr;
    QString entry;
    QString resultLabel;
    if (FCanShowTree && FRBTree->isChecked()) {
        code = SelectedTreeCode(&entry);
        if (code) {
            resultLabel = code->Code();
            ResString = getLong ? entry : code->Code();
        }
    } else {
        code = SelectedListCode(&entry);
        if (code) {
            const quint8 mode = DictionarySearchMode();
            // The label shows the counterpart of the list entry: the code beside a list of texts,
            // and the text beside a list of codes or norm texts.
            resultLabel = mode == dlk_LongTexts ? code->Code() : code->TranslationInputLong();
            // The entry itself is the result when the list shows what is asked for: a text in the
            // long-text list, a code in the code list. Norm texts are not returned, so that list
            // takes both forms from the code object.
            if (mode == dlk_LongTexts)
                ResString = getLong ? entry : code->Code();
            else if (mode == dlk_Codes)
                ResString = getLong ? code->TranslationInputLong() : entry;
            else
                ResString = getLong ? code->TranslationInputLong() : code->Code();
        }
    }
    if (code) FResCode = code->Code();
    FResLabel->setText(resultLabel);
    FDinLabel->setText(code ? code->DefaultNormText() : QString());
    // The information page of the chosen code, when its dictionary has one.
    const TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
    // Each link of the chain from the registration to the link settings may be null, and the link
    // then stays empty and hidden.
    if (code && TheDic && reg) {
        const QString descriptor = TheDic->Description()->Descriptor();
        const TYClass_DictionaryRegistrationItem* item = reg->GetRegistrationItemByDescriptor(descriptor);
        const TYClass_DictionaryRegistrationItemLocal* local =
            item ? item->DictionaryRegistrationItemLocal() : nullptr;
        const TYClass_DRIL_LinkInfo* link = local ? local->DRIL_LinkInfo() : nullptr;
        if (link && link->UseLinkInfo()) FLink = QUrl(link->GetURL(descriptor, code->Code()));
    }
    const bool showLink = FLink.isValid() && !FLink.isEmpty();
    FLink_Label->setVisible(showLink);
    if (showLink) {
        // The address is escaped because it stands inside an HTML attribute. Both values go in
        // with one arg() call, so that a percent sequence in the encoded address is not taken for
        // a placeholder.
        FLink_Label->setText(
            QStringLiteral("<a href=\"%1\" style=\"color:blue\">%2</a>")
                .arg(FLink.toString(QUrl::FullyEncoded).toHtmlEscaped(), GetResString(2598)));
        FLink_Label->setToolTip(FLink.toString());
    }
}

bool TDlgSearchCode::TryAccept()
{
    // In a multiple choice the collected entries count and not the current one: the codes are
    // joined as "fS,gS" in the order of the choice list. An empty choice is accepted and gives an
    // empty result.
    if (MultiMode()) {
        QStringList codes;
        for (int i = 0; i < FLBSel->count(); ++i)
            if (const QString c = FLBSel->item(i)->data(Qt::UserRole).toString(); !c.isEmpty()) codes << c;
        ResString = codes.join(u',');
        return true;
    }
    // In the tree a class node can be current without being a code, so a valid index would not be
    // enough here.
    if (FCanShowTree && FRBTree->isChecked()) return SelectedTreeCode() != nullptr;
    return FLBKlar->currentIndex().isValid();
}

void TDlgSearchCode::AddChoice()
{
    CalcResult();
    // Without a code, as on a class node, there is nothing to add.
    if (FResCode.isEmpty() || ResString.isEmpty()) return;
    // A second entry with the same code is refused if the dictionary asks for unique input;
    // otherwise duplicates are collected.
    if (TheDic && TheDic->Description()->UniqueCodeInput())
        for (int i = 0; i < FLBSel->count(); ++i)
            if (FLBSel->item(i)->data(Qt::UserRole).toString() == FResCode) {
                ShowMessageDlgResFmt(3492, {ResString}, mtInformation, 3189);
                return;
            }
    auto* item = new QListWidgetItem(ResString, FLBSel);
    // The entry shows the text, but the code travels with it, because TryAccept() builds its
    // result from the codes.
    item->setData(Qt::UserRole, FResCode);
}

void TDlgSearchCode::RemoveChoice()
{
    // Deleting the item also takes it out of the list widget, and without a current item this
    // deletes null, which does nothing.
    delete FLBSel->currentItem();
}

void TDlgSearchCode::OnChoiceClicked()
{
    QListWidgetItem* item = FLBSel->currentItem();
    if (!item || !TheDic) return;
    // The choice is traced back to its code by the text it shows, and that code is then selected
    // in whichever view is in use.
    const QString code = TheDic->SEARCH_CodeStringByInputLong(item->text());
    if (FCanShowTree && FRBTree->isChecked())
        SelectCodeInTree(code);
    else
        SelectCodeInList(code);
}

QStringList TDlgSearchCode::VisibleTexts() const
{
    QStringList out;
    for (int row = 0; row < FListFilter->rowCount(); ++row)
        out << FListFilter->index(row, 0).data().toString();
    return out;
}

// Gives the place of a list entry in the tree as indented lines, top node first. A code below one
// class reads "Soils" on the first line and, three blanks further in, "fS - Fine sand" on the
// second. Rows outside the list give an empty hint.
QString TDlgSearchCode::PathHint(int VisibleRow) const
{
    if (!FCanShowTree || VisibleRow < 0 || VisibleRow >= FListFilter->rowCount()) return QString();
    const int source = FListFilter->mapToSource(FListFilter->index(VisibleRow, 0)).row();
    const TYClass_DictionaryCode* code =
        source >= 0 && source < FRowCodes.size() ? FRowCodes.at(source) : nullptr;
    if (!code) return QString();
    // The unfiltered tree is searched, so the path is found even when the current search hides the
    // node there.
    const QModelIndexList found = FTreeModel->match(FTreeModel->index(0, 0), CodeRole, code->Code(), 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) return QString();
    QStringList lines;
    // The walk goes from the code up to the top, so each line is put in front of those already
    // there.
    for (QModelIndex i = found.first(); i.isValid(); i = i.parent()) {
        QString line = i.data().toString();
        const QString text = i.siblingAtColumn(1).data().toString();
        // The top node has no parent and shows its name alone.
        if (i.parent().isValid() && !text.isEmpty()) line += QStringLiteral(" - ") + text;
        lines.prepend(line);
    }
    // The indent can be added once the depth is known: level 0 gets none, level 2 gets six blanks.
    for (int level = 0; level < lines.size(); ++level)
        lines[level].prepend(QString(3 * level, u' '));
    return lines.join(u'\n');
}

bool TDlgSearchCode::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FLBKlar->viewport() && Event->type() == QEvent::ToolTip && FCanShowTree) {
        auto* help = static_cast<QHelpEvent*>(Event);
        const QModelIndex index = FLBKlar->indexAt(help->pos());
        // Hiding the old hint makes it appear anew beside the next entry. Over empty space the row
        // is -1, for which PathHint() returns nothing.
        if (index.row() != LastHintIndex) QToolTip::hideText();
        LastHintIndex = index.row();
        const QString hint = PathHint(index.row());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, FLBKlar->viewport(), FLBKlar->visualRect(index),
                               8000);
        // The event is used up here, so the default tooltip handling does not follow.
        return true;
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDlgSearchCode::FillHelpPicture()
{
    // This flag keeps Setup(), RebuildList() and CalcResult() from replacing the sample texts, for
    // which no dictionary is needed.
    FHelpPicture = true;
    FFirstActivate = false;
    FInSetup = true;
    QStringList texts;
    for (int i = 1; i <= 8; ++i)
        texts << GetResString(1160) + QLatin1Char(' ') + QString::number(i);
    // One null for each sample row keeps FRowCodes as long as the list; the readers of it test for
    // null.
    FRowCodes = QList<const TYClass_DictionaryCode*>(texts.size(), nullptr);
    FListModel->setStringList(texts);
    FLBKlar->setCurrentIndex(FListFilter->index(1, 0));
    FLabelCode->setText(QStringLiteral("CODE2"));
    FLabelKlar->setText(GetResString(1160) + QStringLiteral(" 2"));
    FResLabel->setText(QStringLiteral("CODE1"));
    FDinLabel->setText(QStringLiteral("N1"));
    FRBKlar->setChecked(true);
    FCBFull->setChecked(true);
    FGB2->hide();
    FStatBar->showMessage(GetResString(3940) + QStringLiteral(": 8"));
    FInSetup = false;
}

// Runs the dialog modally on borrowed pointers. exec() shows it, and that triggers Setup(), so the
// fields have to be set before. Both results are written after a cancel as well, so the caller has
// to go by the return value.
bool RunDictionarySearchDlg(TYClass_Dictionary* Dictionary, const QString& Codes, const QString& Translation,
                            QString& ResultCode, QString& ResultText, TDictionaryQueryHelper& QueryHelper)
{
    TDlgSearchCode dialog(QApplication::activeWindow());
    dialog.TheDic = Dictionary;
    dialog.TheCodes = Codes;
    dialog.TheTranslation = Translation;
    dialog.QueryHelper = &QueryHelper;
    dialog.MoveToParentCenter();
    const bool ok = dialog.exec() == QDialog::Accepted;
    ResultText = dialog.ResString;
    ResultCode = dialog.FResCode;
    return ok;
}

namespace {

QString TranslateCodes(const TYClass_Dictionary& Dic, const TDictionaryQueryHelper& Query,
                       const QString& Codes)
{
    const IQuarvoDictionaryRegistration* reg = QuarvoDictionaryRegistration();
    // Without an installed registration the codes are returned untranslated.
    if (!reg) return Codes;
    return reg->TRANSLATE_Content(Codes, Dic.Description()->Descriptor(),
                                  quint8(Dic.Description()->ClassLanguage()), TWB_WhatText::Klartext,
                                  TransOpt(to_AppendBlanks), Query.IsSEPCompatible, Query.SEPDefWB);
}

QString TrimRight(const QString& Text)
{
    qsizetype end = Text.size();
    // Looks at the character before the end, so an empty or all-blank text ends at 0 without
    // reading in front of it.
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

}  // namespace

// Works in three steps: the field type decides the options and the starting codes, the dialog
// finds the new code, and applySearchResult() works the result into the field's text and
// selection. A cancelled search leaves FieldData, EditText and the selection as they were.
bool QueryDictionaryCode(IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query)
{
    auto* dic = dynamic_cast<TYClass_Dictionary*>(Dictionary);
    Query.QK_MultiChanged = false;
    // The bits are added to the caller's options. A TVQK_Multi field gets this one and the next,
    // and the two together switch the dialog to multiple choice.
    if (Query.InpFldType == TVQK_Single || Query.InpFldType == TVQK_SingleNorm ||
        Query.InpFldType == TVQK_Multi)
        Query.SIDOptions |= TSIDOptions(1u << sido_GetLong);
    if (Query.InpFldType == TVQK_Multi) Query.SIDOptions |= TSIDOptions(1u << sido_EditMultiLong);
    QString codes;
    QString translation;
    if (HasOption(&Query, sido_GetLong)) {
        // With sido_GetLong the edit shows the text and FieldData holds the code behind it;
        // without it the edit text is itself the code.
        codes = Query.FieldData;
        translation = TrimRight(Query.EditText);
        // Here FieldData is a norm text, so its code is looked up for the dialog to preselect.
        // When none is found, the norm text stays in place as the code.
        if (Query.InpFldType == TVQK_SingleNorm && dic)
            if (const auto* code = dynamic_cast<const TYClass_DictionaryCode*>(
                    dic->SEARCH_SearchCodeByDefaultNormText(Query.FieldData))) {
                codes = code->Code();
                translation = code->DefaultLong();
            }
    } else {
        codes = TrimRight(Query.EditText);
        translation = dic ? TranslateCodes(*dic, Query, codes) : QString();
    }
    QString code;
    QString result;
    if (!RunDictionarySearchDlg(dic, codes, translation, code, result, Query)) return false;
    Query.SingleResult = result;
    const TYClass_DictionaryDescription* description = dic ? dic->Description() : nullptr;
    // The old selection and text go in before the lines below overwrite them.
    const TCodeSearchWriteBack back = applySearchResult(
        Query.InpFldType, Query.EditText, Query.EditSelStart, Query.EditSelLength, result, code,
        description && description->IsSEP3(), description ? description->Dic_CutDef : QChar());
    Query.FieldData = back.FieldData;
    Query.EditSelStart = back.SelStart;
    Query.EditSelLength = back.SelLength;
    Query.QK_MultiChanged = back.MultiChanged;
    // When the set of codes has changed, the shown text is translated again from the new codes;
    // otherwise the text worked out above is used.
    Query.EditText = back.MultiChanged && dic ? TranslateCodes(*dic, Query, back.FieldData) : back.EditText;
    return true;
}

bool ChooseDictionaryCode(IQuarvoDictionary* Dictionary, const QString& Codes, TSIDOptions Options,
                          QString& ResultText)
{
    // The helper lives for this one call and carries nothing but the options, so there is no
    // restriction and the result is not written back to a field.
    TDictionaryQueryHelper helper;
    helper.SIDOptions = Options;
    QString code;
    return RunDictionarySearchDlg(dynamic_cast<TYClass_Dictionary*>(Dictionary), Codes, QString(), code,
                                  ResultText, helper);
}

void AppendDictionaryCode(IQuarvoDictionary* Dictionary, QLineEdit* Edit)
{
    if (!Dictionary) {
        ShowMessageDlgRes(2737, 4084, mtInformation);
        return;
    }
    if (!Edit) return;
    QString result;
    // With no options set the result is the code. The field's present text is handed over for
    // preselection, and a cancel leaves the field untouched.
    if (!ChooseDictionaryCode(Dictionary, Edit->text(), 0, result)) return;
    QString text = Edit->text();
    // The comma separates the new code from codes already there: "fS" and "gS" become "fS,gS",
    // while an empty field takes the code alone.
    if (!text.isEmpty()) text += u',';
    Edit->setText(text + result);
}
