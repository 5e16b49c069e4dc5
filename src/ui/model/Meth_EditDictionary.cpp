/*
 * Edits a file dictionary in a grid of codes and parameters, with a panel of options, a sign
 * preview and a tool bar. CheckMethodNode loads the node's dictionary and BuildGrid stacks model,
 * search filter and view on it; moving the focus refills the panel, and panel changes go through
 * EditChange straight into the dictionary. Two flags record what is unsaved, in the dictionary and
 * in its registration. Actions first post the cell being typed, and anything that replaces or
 * refreshes the dictionary drops the grid beforehand. SaveStep writes, and CanChangeNode asks
 * before changes are left behind.
 */
#include "ui/model/Meth_EditDictionary.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/graphics/basic/DLG_Raster.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/DictionaryEditModel.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/Dlg_DictionaryEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wraps a handler so that an exception ends in the application's handler instead of leaving a Qt
// slot or event function, which Qt does not support. The handler is copied into the closure, so
// whatever it refers to must live as long as the connection.
template <class Handler>
auto EditorGuarded(Handler H)
{
    return [H] {
        try {
            H();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    };
}

QString EditorWithColon(quint32 ID)
{
    return GetResString(ID) + u':';
}

void EditorFillCombo(QComboBox* Box, std::initializer_list<quint32> IDs)
{
    // Clearing and filling move the current index, which would reach EditChange as if the user had
    // chosen an entry. The blocker keeps the box silent until the function returns.
    const QSignalBlocker block(Box);
    Box->clear();
    for (quint32 id : IDs)
        Box->addItem(GetResString(id));
}

// The sign table of a language; a language without one draws with the
// default table, as the logs do.
QString EditorSignTable(qint32 Language)
{
    QString table = QuarvoTranslationTypeCatalogue().GetSignTable(Language);
    return table.isEmpty() ? QString::fromLatin1(kDefaultSignTable) : table;
}

// The delegate remembers the editor it opened, so that a tool-bar action
// can post the cell being typed before it runs; a code's long-text cells
// get the button of their localized texts.
class TGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Opens the usual cell editor and notes it for Post. For a language column of a code row it
    // also puts a button into the line edit that opens the localized texts; parameter rows and the
    // columns before the languages stay plain.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        Editor = editor;
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && Owner && Index.column() >= TDictionaryEditModel::ColDefaultLanguage) {
            const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(Index.model());
            // The view hands over an index of the filter, while the model counts unfiltered rows.
            // With a search that shows only source row 7, the index has row 0 and the mapping
            // gives back 7.
            const int row = proxy ? proxy->mapToSource(Index).row() : Index.row();
            if (Owner->GridModel() && Owner->GridModel()->Row(row).Code()) {
                QAction* button =
                    line->addAction(line->style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                    QLineEdit::TrailingPosition);
                button->setObjectName(QStringLiteral("UserButton"));
                // The pointer is copied so that the lambda holds the form and not this delegate.
                // With the line edit as the context object, the connection ends together with the
                // editor.
                TMeth_EditDictionary* owner = Owner;
                const int column = Index.column();
                QObject::connect(button, &QAction::triggered, line, [owner, line, row, column] {
                    QString text;
                    if (owner->UserButtonContent(row, column, text)) line->setText(text);
                });
            }
        }
        return editor;
    }
    // Set by BuildGrid right after construction. While it is null the delegate behaves like a
    // plain one, without button and without the check on keys.
    TMeth_EditDictionary* Owner = nullptr;

protected:
    // A refused text keeps the cell in edit, so that it can be corrected
    // rather than typed again.
    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress && Owner && Owner->GridModel()) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            auto* editor = qobject_cast<QWidget*>(Object);
            if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                           key == Qt::Key_Backtab)) {
                TDictionaryEditModel* model = Owner->GridModel();
                // Cleared first because the model leaves its reason here when it refuses a text.
                // The signal reaches the view and the model before emit returns, so the value can
                // be read directly afterwards.
                model->LastErrorID = 0;
                emit commitData(editor);
                // Swallowing the key keeps the base class from closing the editor. An accepted
                // text lets the key through, and the base class then closes the editor and moves
                // on as usual.
                if (model->LastErrorID != 0) return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Object, Event);
    }

public:
    void destroyEditor(QWidget* Editor_, const QModelIndex& Index) const override
    {
        // Compared first, because a newer editor may already be noted when an older one is
        // destroyed; that one must stay known to Post.
        if (Editor == Editor_) Editor = nullptr;
        QStyledItemDelegate::destroyEditor(Editor_, Index);
    }
    // Commits the open editor; false when the model refused its text.
    bool Post(TDictionaryEditModel& Model)
    {
        // With no cell in edit there is nothing that could be refused, so this counts as success.
        if (!Editor) return true;
        Model.LastErrorID = 0;
        QWidget* editor = Editor;
        emit commitData(editor);
        if (Model.LastErrorID != 0) return false;
        // The editor is closed only for an accepted text; after a refusal it stays open with what
        // was typed. NoHint keeps the focus in the same cell.
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    // Mutable because Qt's creating and destroying functions are const. The guarded pointer turns
    // null when the widget is deleted by other means, so Post does not touch a dead editor.
    mutable QPointer<QWidget> Editor;
};

// Ins adds a row and Ctrl+Del deletes the focused one, as the hint says.
class TDictionaryGridView : public QTableView {
public:
    explicit TDictionaryGridView(TMeth_EditDictionary* Owner, QWidget* Parent)
        : QTableView(Parent), FOwner(Owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        // The modifiers are compared exactly, so Shift+Ins, plain Del and other combinations go on
        // to the table view. While a cell is being typed, the editor gets the keys first.
        if (Event->key() == Qt::Key_Insert && Event->modifiers() == Qt::NoModifier) {
            // The wrapper is called on the spot: an exception from the action is reported and does
            // not escape from the event function.
            EditorGuarded([this] { FOwner->SB_InsertCodeClick(); })();
            return;
        }
        if (Event->key() == Qt::Key_Delete && Event->modifiers() == Qt::ControlModifier) {
            EditorGuarded([this] { FOwner->SB_DeleteCodeClick(); })();
            return;
        }
        QTableView::keyPressEvent(Event);
    }

private:
    // Not owned. The form is the ancestor of this view and outlives it.
    TMeth_EditDictionary* FOwner;
};

}  // namespace

// ---- TDictionarySignPreview ---------------------------------------------------------------------

TDictionarySignPreview::TDictionarySignPreview(QWidget* Parent) : QWidget(Parent)
{
    setMinimumSize(120, 120);
}

// Paints into an image first and copies it to the widget at the end, because the sign code draws
// on the program's own device context and not on a QPainter. The white fill is what remains when
// there is no callback or it fails.
void TDictionarySignPreview::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    {
        TQuarvoImageDC dc(image);
        dc.FillRect(TIntRect{0, 0, width(), height()}, TQuarvoBrush::Solid(kWinWhite));
        if (DrawPreview) {
            try {
                DrawPreview(dc, rect());
            } catch (const std::exception&) {
                // A sign that cannot be drawn leaves the box white.
            }
        }
        // The context is finished and goes out of scope before the image is used, so the drawing
        // is complete when it is copied.
        dc.Finish();
    }
    QPainter(this).drawImage(0, 0, image);
}

// ---- TMeth_EditDictionary -----------------------------------------------------------------------

TMeth_EditDictionary::TMeth_EditDictionary(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("Meth_EditDictionary"));
    auto* layout = new QVBoxLayout(this);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    QFont bold = CaptionPanel->font();
    bold.setBold(true);
    CaptionPanel->setFont(bold);
    layout->addWidget(CaptionPanel);

    PN_Tools = new QWidget(this);
    PN_Tools->setObjectName(QStringLiteral("PN_Tools"));
    auto* tools = new QHBoxLayout(PN_Tools);
    tools->setContentsMargins(0, 0, 0, 0);
    // Each button is tied to its method through a member pointer and the guard, so an action that
    // throws is reported. Icons and hints follow in CreateHintsAndTags.
    auto tool = [&](QToolButton*& Button, const char* Name, void (TMeth_EditDictionary::*Slot)()) {
        Button = new QToolButton(PN_Tools);
        Button->setObjectName(QString::fromLatin1(Name));
        Button->setAutoRaise(true);
        tools->addWidget(Button);
        connect(Button, &QToolButton::clicked, this, EditorGuarded([this, Slot] { (this->*Slot)(); }));
    };
    tool(SB_Save, "SB_Save", &TMeth_EditDictionary::SB_SaveClick);
    tool(SB_InsertCode, "SB_InsertCode", &TMeth_EditDictionary::SB_InsertCodeClick);
    tool(SB_DeleteCode, "SB_DeleteCode", &TMeth_EditDictionary::SB_DeleteCodeClick);
    tool(SB_Settings, "SB_Settings", &TMeth_EditDictionary::SB_SettingsClick);
    tool(SB_Languages, "SB_Languages", &TMeth_EditDictionary::SB_LanguagesClick);
    tool(SB_ChangeDefaultLanguage, "SB_ChangeDefaultLanguage",
         &TMeth_EditDictionary::SB_ChangeDefaultLanguageClick);
    tool(SB_Tree, "SB_Tree", &TMeth_EditDictionary::SB_TreeClick);
    tool(SB_Dependencies, "SB_Dependencies", &TMeth_EditDictionary::SB_DependenciesClick);
    SB_Help = new QToolButton(PN_Tools);
    SB_Help->setObjectName(QStringLiteral("SB_Help"));
    SB_Help->setAutoRaise(true);
    tools->addWidget(SB_Help);
    connect(SB_Help, &QToolButton::clicked, this, [this] { CallHelp(); });
    LBFilter = new QLabel(PN_Tools);
    LBFilter->setObjectName(QStringLiteral("LBFilter"));
    tools->addSpacing(12);
    tools->addWidget(LBFilter);
    EDFilter = new QLineEdit(PN_Tools);
    EDFilter->setObjectName(QStringLiteral("EDFilter"));
    EDFilter->setMaximumWidth(220);
    tools->addWidget(EDFilter);
    tools->addStretch(1);
    layout->addWidget(PN_Tools);

    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    layout->addWidget(LBHint);

    PNGrid = new QWidget(this);
    PNGrid->setObjectName(QStringLiteral("PNGrid"));
    auto* gridLayout = new QVBoxLayout(PNGrid);
    gridLayout->setContentsMargins(10, 0, 0, 10);
    // The stretch factor gives the grid the spare height; the rows above and below keep their
    // natural size.
    layout->addWidget(PNGrid, 1);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    PNCodeOpt = new QWidget(this);
    PNCodeOpt->setObjectName(QStringLiteral("PNCodeOpt"));
    bottom->addWidget(PNCodeOpt, 1);
    auto* opt = new QGridLayout(PNCodeOpt);
    opt->setContentsMargins(10, 0, 0, 0);
    // A check box carries its own text and therefore spans the two grid columns that a label and
    // its control take elsewhere.
    auto check = [&](QCheckBox*& Box, const char* Name, int Row, int Column) {
        Box = new QCheckBox(PNCodeOpt);
        Box->setObjectName(QString::fromLatin1(Name));
        opt->addWidget(Box, Row, Column, 1, 2);
    };
    // The label gets the control's name with LB_ in front, so EdInt has the label LB_EdInt.
    // CreateHintsAndTags finds it by that name; another naming scheme here would leave the labels
    // without text.
    auto labelled = [&](QWidget* Control, const char* Name, int Row, int Column) {
        Control->setObjectName(QString::fromLatin1(Name));
        auto* label = new QLabel(PNCodeOpt);
        label->setObjectName(QStringLiteral("LB_") + QString::fromLatin1(Name));
        label->setBuddy(Control);
        opt->addWidget(label, Row, Column);
        opt->addWidget(Control, Row, Column + 1);
    };
    // The upper limits matter beyond the display: EditChange narrows the values to 8 or 16 bits,
    // and a limit of 255 or 32000 makes sure that nothing is cut off. Raise a limit only together
    // with a look at the cast there.
    auto spin = [&](QSpinBox*& Box, const char* Name, int Max, int Row, int Column) {
        Box = new QSpinBox(PNCodeOpt);
        Box->setRange(0, Max);
        labelled(Box, Name, Row, Column);
    };
    CBBTrNType = new QComboBox(PNCodeOpt);
    labelled(CBBTrNType, "CBBTrNType", 0, 0);
    check(CBSyntaxOptionColon, "CBSyntaxOptionColon", 1, 0);
    check(CBSyntaxOptionParenthesis, "CBSyntaxOptionParenthesis", 2, 0);
    check(CBGraphicOptionRemoveSign, "CBGraphicOptionRemoveSign", 3, 0);
    check(CBTranslateOptionRemoveSeparator, "CBTranslateOptionRemoveSeparator", 4, 0);
    check(CBTranslateOptionUseCommaSeparator, "CBTranslateOptionUseCommaSeparator", 5, 0);
    check(CBSyntaxOptionMeasurementPoint, "CBSyntaxOptionMeasurementPoint", 6, 0);
    check(CBSyntaxOptionWellDesignPoint, "CBSyntaxOptionWellDesignPoint", 7, 0);
    check(CBTranslateOptionTopDepthOnly, "CBTranslateOptionTopDepthOnly", 8, 0);
    CBGroup = new QComboBox(PNCodeOpt);
    labelled(CBGroup, "CBGroup", 0, 2);
    CBSpezGraphic = new QComboBox(PNCodeOpt);
    labelled(CBSpezGraphic, "CBSpezGraphic", 1, 2);
    spin(EdInt, "EdInt", 20, 2, 2);
    EdNormText = new QLineEdit(PNCodeOpt);
    labelled(EdNormText, "EdNormText", 3, 2);
    spin(REGrafikTyp, "REGrafikTyp", 32000, 4, 2);
    spin(REGrfSymb, "REGrfSymb", 32000, 5, 2);
    spin(RELineType, "RELineType", 255, 6, 2);
    spin(REDrawOrder, "REDrawOrder", 255, 7, 2);
    spin(RETextAlign, "RETextAlign", 10, 8, 2);
    spin(REProzentWert, "REProzentWert", 100, 0, 4);
    EdFormel = new QLineEdit(PNCodeOpt);
    labelled(EdFormel, "EdFormel", 1, 4);
    EDCat = new QLineEdit(PNCodeOpt);
    labelled(EDCat, "EDCat", 2, 4);
    DDGram = new QComboBox(PNCodeOpt);
    labelled(DDGram, "DDGram", 3, 4);
    // The long item texts would widen the window to their length.
    for (QComboBox* box : {CBBTrNType, CBGroup, CBSpezGraphic, DDGram}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(18);
    }
    CBUseGram = new QCheckBox(PNCodeOpt);
    CBUseGram->setObjectName(QStringLiteral("CBUseGram"));
    opt->addWidget(CBUseGram, 4, 4, 1, 2);

    PNCodeSign = new QWidget(this);
    PNCodeSign->setObjectName(QStringLiteral("PNCodeSign"));
    bottom->addWidget(PNCodeSign);
    auto* sign = new QVBoxLayout(PNCodeSign);
    MonBox = new TDictionarySignPreview(PNCodeSign);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setFixedSize(160, 160);
    MonBox->DrawPreview = [this](TQuarvoDC& DC, const QRect& Rect) { DrawMonBox(DC, Rect); };
    sign->addWidget(MonBox);
    BTSigDlg = new QPushButton(PNCodeSign);
    BTSigDlg->setObjectName(QStringLiteral("BTSigDlg"));
    sign->addWidget(BTSigDlg);
    connect(BTSigDlg, &QPushButton::clicked, this, EditorGuarded([this] { BTSigDlgClick(); }));
    BTCodeTypes = new QPushButton(PNCodeSign);
    BTCodeTypes->setObjectName(QStringLiteral("BTCodeTypes"));
    sign->addWidget(BTCodeTypes);
    connect(BTCodeTypes, &QPushButton::clicked, this, EditorGuarded([this] { BTCodeTypesClick(); }));
    sign->addStretch(1);

    connect(EDFilter, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Between FreeGrid and BuildGrid there is no filter. Text entered meanwhile is not lost,
        // since BuildGrid takes the search text from the edit.
        if (FFilter) FFilter->SetSearchText(Text);
    });
    // Comes last because it goes through the finished controls; one that is created later would be
    // a null or unset pointer in that list.
    ConnectOptionControls();
}

TMeth_EditDictionary::~TMeth_EditDictionary() = default;

// A registration given to this form goes before the global one. The result can be null when
// neither is set, which CheckMethodNode turns into an error.
TYClass_DictionaryRegistration* TMeth_EditDictionary::Registration() const
{
    return FRegistration ? FRegistration : QuarvoGlobalDictionaryRegistration();
}

// Puts the form into the state without a dictionary. The pointers refer to objects owned
// elsewhere, so they are just forgotten here.
void TMeth_EditDictionary::InitMethodForm()
{
    // SetupMethod.
    FDicChanged = false;
    FDicRegChanged = false;
    InEditSet = false;
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    FCodeBefore.clear();
}

void TMeth_EditDictionary::CreateHintsAndTags()
{
    auto tool = [](QToolButton* Button, int Glyph, quint32 Hint) {
        Button->setIcon(QuarvoGlyphPairIcon(Glyph));
        Button->setToolTip(GetResString(Hint));
    };
    tool(SB_Save, 194, 1374);
    tool(SB_InsertCode, 0, 1799);
    tool(SB_DeleteCode, 1, 4114);
    tool(SB_Settings, 153, 1869);
    tool(SB_Languages, 163, 10012);
    tool(SB_ChangeDefaultLanguage, 195, 10013);
    tool(SB_Tree, 99, 2802);
    tool(SB_Dependencies, 145, 4129);
    tool(SB_Help, 20, 3005);
    SB_ChangeDefaultLanguage->hide();
    LBFilter->setText(EditorWithColon(3338));
    LBHint->setText(GetResString(2551));
    auto label = [this](QWidget* Control, const QString& Text) {
        // A control without a label of that name is passed over silently.
        if (auto* l = findChild<QLabel*>(QStringLiteral("LB_") + Control->objectName())) l->setText(Text);
    };
    label(CBBTrNType, EditorWithColon(4708));
    CBSyntaxOptionColon->setText(GetResString(1756));
    CBSyntaxOptionParenthesis->setText(GetResString(1757));
    CBGraphicOptionRemoveSign->setText(GetResString(1774));
    CBTranslateOptionRemoveSeparator->setText(GetResString(1752));
    CBTranslateOptionUseCommaSeparator->setText(GetResString(1805));
    CBSyntaxOptionMeasurementPoint->setText(GetResString(1758));
    CBSyntaxOptionWellDesignPoint->setText(GetResString(1806));
    CBTranslateOptionTopDepthOnly->setText(GetResString(1759));
    label(CBGroup, EditorWithColon(1816));
    label(CBSpezGraphic, EditorWithColon(1809));
    label(EdInt, GetResString(1832));
    label(EdNormText, EditorWithColon(1833));
    label(REGrafikTyp, EditorWithColon(1814));
    label(REGrfSymb, EditorWithColon(1867));
    label(RELineType, EditorWithColon(1819));
    label(REDrawOrder, EditorWithColon(1817));
    label(RETextAlign, EditorWithColon(1818));
    label(REProzentWert, GetResString(2988) + QStringLiteral(" (0-100):"));
    label(EdFormel, EditorWithColon(3207));
    label(EDCat, EditorWithColon(2995));
    label(DDGram, EditorWithColon(4185));
    CBUseGram->setText(GetResString(4186));
    BTSigDlg->setText(GetResString(1561));
    BTCodeTypes->setText(GetResString(2675));
    // The step runs again on a change of the interface language: the lists
    // are emptied first.
    EditorFillCombo(CBBTrNType, {4187, 1754, 1755, 1753, 1877, 1878, 4637});
    // The place in a list is the value that is stored, with 0 as the first entry: choosing the
    // third group writes 2. Changing the order of the IDs would change the meaning of dictionaries
    // already saved.
    EditorFillCombo(CBGroup, {4187, 1820, 1821, 1822, 1823, 1824, 1825});
    EditorFillCombo(CBSpezGraphic, {1810, 1826, 1812, 1827, 1828, 1829, 1830, 1831, 1835, 1836, 1837, 1838,
                                    1839, 1840, 1841, 1842});
    EditorFillCombo(DDGram, {4187, 4188, 4189, 4190, 4191});
}

// Without a loaded item there is nothing to edit. System editing opens every dictionary; otherwise
// the configuration decides for this descriptor, and without a configuration the form only shows.
bool TMeth_EditDictionary::InEditMode() const
{
    if (!FDicRegItem) return false;
    if (QuarvoSystemEditMode()) return true;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->CanEditDictionary(FDicRegItem->Descriptor());
}

// Codes themselves may be fixed although the dictionary is open for editing. Callers therefore
// test this together with InEditMode.
bool TMeth_EditDictionary::AllowCodeChange() const
{
    return FCurrentDic && FCurrentDic->Description()->AllowCodeChange();
}

// Takes over the dictionary of the selected node. Returns false for a node of another class, one
// without an item and a database dictionary, which has no file to edit. A dictionary that cannot
// be loaded raises an error instead, after the form has been emptied.
bool TMeth_EditDictionary::CheckMethodNode()
{
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    {
        // The clearing is kept from the old filter, which would otherwise search its whole grid
        // again just before it is freed.
        const QSignalBlocker block(EDFilter);
        EDFilter->clear();
    }
    // The old model still refers to the previous dictionary, so it goes before another one is
    // loaded.
    FreeGrid();
    auto* node = QuarvoCast<TYOMSY_Dictionary>(YOMClass());
    if (!node) return false;
    TYClass_DictionaryRegistrationItem* item = node->RegistrationItem.get();
    if (!item || item->IsDatabaseDictionary()) return false;
    FDicRegItem = item;
    TYClass_DictionaryRegistration* registration = Registration();
    try {
        // Thrown inside the try on purpose, so that a missing registration and a failed load pass
        // through the same clean-up below.
        if (!registration) throw EQuarvoError::CreateResFmt(1745, EC_IOError, {item->Descriptor()});
        FCurrentDic = registration->LoadStreamDictionary(item->Descriptor());
        if (!FCurrentDic) throw EQuarvoError::CreateResFmt(1745, EC_IOError, {item->Descriptor()});
        PrepareDic();
    } catch (...) {
        // Without this reset the form would keep an item with no dictionary, or a half prepared
        // one, and the tool bar would act on it. The error goes on to the caller.
        FDicRegItem = nullptr;
        FCurrentDic = nullptr;
        SetControlText();
        throw;
    }
    BuildGrid();
    FDicChanged = false;
    FDicRegChanged = false;
    SetControlText();
    // Runs after BuildGrid because it asks for the current language, which is -1 as long as there
    // is no grid and would switch the tools off.
    SetControlStatus();
    return true;
}

// Makes sure that the dictionary is at hand and that the sign tables of its languages are loaded
// for drawing. Safe to repeat: it is called after loading and again after saving. Without a
// dictionary or a sign register it returns quietly.
void TMeth_EditDictionary::PrepareDic()
{
    if (!FCurrentDic && FDicRegItem && Registration())
        FCurrentDic = Registration()->LoadedDictionary(FDicRegItem->Descriptor());
    if (!FCurrentDic) return;
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
    signs->LoadSignLib(types.GetSignTable(FCurrentDic->DefaultLanguage()), false);
    // The model can show languages that no code has a text in yet, so both its list and the codes'
    // own are gone through. On the first call there is no model and the second loop does the work
    // alone.
    for (quint16 id : FModel ? FModel->Languages() : QList<quint16>{})
        signs->LoadSignLib(types.GetSignTable(id), true);
    if (const TYClass_DictionaryCodes* codes = FCurrentDic->Codes())
        for (qint32 id : codes->Languages())
            signs->LoadSignLib(types.GetSignTable(id), true);
}

// Creates model, filter and view anew for the current dictionary and focuses the first row. Any
// earlier grid is freed first, so it can be called at any time; without a dictionary the form
// stays without a grid, and the other methods test for that.
void TMeth_EditDictionary::BuildGrid()
{
    FreeGrid();
    if (!FCurrentDic) return;
    FModel = new TDictionaryEditModel(this);
    FModel->OnChanged = [this] { ModelChanged(); };
    // Message 1797 as the caption marks a plain notice; every other caption is shown as an error.
    FModel->OnRefused = [](const QString& Message, qint32 CaptionID) {
        ShowMessageDlg(Message, GetResString(quint32(CaptionID)),
                       CaptionID == 1797 ? mtInformation : mtError);
    };
    FModel->SetDictionary(FCurrentDic, InEditMode());
    FFilter = new TDictionaryEditFilter(this);
    FFilter->setSourceModel(FModel);
    // A rebuilt grid keeps the search that stands in the edit.
    FFilter->SetSearchText(EDFilter->text());
    FEditGrid = new TDictionaryGridView(this, PNGrid);
    FEditGrid->setObjectName(QStringLiteral("FEditGrid"));
    auto* delegate = new TGridDelegate(FEditGrid);
    delegate->Owner = this;
    FEditGrid->setItemDelegate(delegate);
    FEditGrid->setModel(FFilter);
    FEditGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    FEditGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FEditGrid->verticalHeader()->setDefaultSectionSize(FEditGrid->fontMetrics().height() + 6);
    FEditGrid->verticalHeader()->hide();
    FEditGrid->horizontalHeader()->setStretchLastSection(true);
    // All columns exist in the model, and those it does not want to be seen are hidden. This keeps
    // column numbers fixed, which GetColumnLanguage and the delegate count on.
    for (int c = 0; c < FModel->columnCount(); ++c) {
        FEditGrid->setColumnHidden(c, !FModel->ColumnVisible(c));
        FEditGrid->setColumnWidth(c, c == TDictionaryEditModel::ColCode ? 90 : 220);
    }
    PNGrid->layout()->addWidget(FEditGrid);
    // Must follow setModel, because the view gets a new selection model there and a connection to
    // the earlier one would stay silent.
    connect(FEditGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current, const QModelIndex& Previous) {
                // Moving sideways keeps the remembered code, but the panel is filled in either
                // case, since another column can mean another language with its own sign and norm
                // text.
                if (Current.row() != Previous.row()) {
                    const TYClass_DictionaryCode* code = FocusedCode();
                    FCodeBefore = code ? code->Code() : QString();
                }
                FillOptionPanel();
            });
    // FocusRow takes a source row, so the first visible row is mapped back: when the search hides
    // rows 0 to 4, the focus goes to 5. Setting the focus also fills the option panel through the
    // connection above.
    if (FFilter->rowCount() > 0) FocusRow(FFilter->mapToSource(FFilter->index(0, 0)).row());
}

// Deletes from the top down, since the view uses the filter and the filter uses the model. The
// pointers are cleared because the whole form tests them for null between two grids. An open cell
// editor goes with the view, so a text worth keeping must be posted before.
void TMeth_EditDictionary::FreeGrid()
{
    delete FEditGrid;
    FEditGrid = nullptr;
    delete FFilter;
    FFilter = nullptr;
    delete FModel;
    FModel = nullptr;
}

// Builds the grid again after changes that did not go through the model. The added languages live
// in the model only, so they are carried over by hand; otherwise a language just added would lose
// its column before its first text is typed.
void TMeth_EditDictionary::RebuildGrid()
{
    QList<quint16> extra = FModel ? FModel->ExtraLanguages : QList<quint16>{};
    FreeGrid();
    if (FCurrentDic) {
        try {
            FCurrentDic->REFRESH_CodesRuntimes();
        } catch (...) {
            // The grid is built again all the same.
        }
    }
    BuildGrid();
    if (FModel && !extra.isEmpty()) {
        FModel->ExtraLanguages = extra;
        FModel->Rebuild();
        // Rebuild can change the columns, and BuildGrid set their visibility before the extra
        // languages were known.
        for (int c = 0; c < FModel->columnCount(); ++c)
            FEditGrid->setColumnHidden(c, !FModel->ColumnVisible(c));
    }
}

// Called by the model after an edit in the grid. The panel and the caption depend on it too, as a
// code can be new or gone and the caption shows the number of codes.
void TMeth_EditDictionary::ModelChanged()
{
    FDicChanged = true;
    FillOptionPanel();
    SetControlText();
}

quint16 TMeth_EditDictionary::GetColumnLanguage(int FieldIndex) const
{
    if (FModel) return FModel->ColumnLanguage(FieldIndex);
    return FCurrentDic ? FCurrentDic->DefaultLanguage() : 0;
}

// The language of the focused column, or that of column 0 while no cell is focused. The type is
// wider than the language number so that -1 can mean that there is no grid; callers test for it
// before they narrow the value.
qint32 TMeth_EditDictionary::CurrentLanguage() const
{
    if (!FEditGrid || !FModel) return -1;
    const QModelIndex current = FEditGrid->currentIndex();
    return GetColumnLanguage(current.isValid() ? current.column() : 0);
}

// Returns the row in the model and not in the filtered view, or -1. Everything that reads or
// removes rows counts this way, so a view row must not be mixed in.
int TMeth_EditDictionary::FocusedRow() const
{
    if (!FEditGrid || !FFilter) return -1;
    const QModelIndex current = FEditGrid->currentIndex();
    if (!current.isValid()) return -1;
    return FFilter->mapToSource(current).row();
}

void TMeth_EditDictionary::FocusRow(int SourceRow, int Column)
{
    if (!FEditGrid || !FModel || SourceRow < 0 || SourceRow >= FModel->rowCount()) return;
    const QModelIndex index = FFilter->mapFromSource(FModel->index(SourceRow, Column));
    // A row hidden by the search has no place in the view. The focus then stays where it is, which
    // is why SB_InsertCodeClick clears the search first.
    if (index.isValid()) FEditGrid->setCurrentIndex(index);
}

// Null also for a focused parameter or type row, not just without a focus. A row of 0 or more
// implies a filter, and filter and model are created and freed together, so FModel needs no test.
TYClass_DictionaryCode* TMeth_EditDictionary::FocusedCode() const
{
    const int row = FocusedRow();
    return row >= 0 ? FModel->Row(row).Code() : nullptr;
}

// For the writing side: it asks for the definition that is needed in the current language. The
// places that only show something use FindCodeDef and cope with null, so that looking at a code
// does not touch it.
TYClass_DictionaryCodeDef* TMeth_EditDictionary::FocusedDefNeeded() const
{
    TYClass_DictionaryCode* code = FocusedCode();
    const qint32 language = CurrentLanguage();
    if (!code || language < 0) return nullptr;
    return code->CodeDefs()->LanguageCodeDefNeeded(quint16(language));
}

// One list serves both the change connections and the enabling of the panel, so a new option
// belongs here as well as in FillOptionPanel and EditChange. BTCodeTypes is left out because it is
// shown or hidden instead.
QList<QWidget*> TMeth_EditDictionary::OptionControls() const
{
    return {CBBTrNType,
            CBSyntaxOptionColon,
            CBSyntaxOptionParenthesis,
            CBGraphicOptionRemoveSign,
            CBTranslateOptionRemoveSeparator,
            CBTranslateOptionUseCommaSeparator,
            CBSyntaxOptionMeasurementPoint,
            CBSyntaxOptionWellDesignPoint,
            CBTranslateOptionTopDepthOnly,
            CBGroup,
            CBSpezGraphic,
            EdInt,
            EdNormText,
            REGrafikTyp,
            REGrfSymb,
            RELineType,
            REDrawOrder,
            RETextAlign,
            REProzentWert,
            EdFormel,
            EDCat,
            DDGram,
            CBUseGram,
            BTSigDlg};
}

void TMeth_EditDictionary::ConnectOptionControls()
{
    // The type of the control selects the signal. Check boxes, combo boxes and spin boxes also
    // signal changes made by code, which is what InEditSet is for; textEdited comes from typing
    // alone. The push button matches none of the casts and has its own connection.
    for (QWidget* w : OptionControls()) {
        if (auto* box = qobject_cast<QCheckBox*>(w))
            connect(box, &QCheckBox::toggled, this, EditorGuarded([this, box] { EditChange(box); }));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            connect(combo, &QComboBox::currentIndexChanged, this,
                    EditorGuarded([this, combo] { EditChange(combo); }));
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            connect(spin, &QSpinBox::valueChanged, this, EditorGuarded([this, spin] { EditChange(spin); }));
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            connect(edit, &QLineEdit::textEdited, this, EditorGuarded([this, edit] { EditChange(edit); }));
    }
}

// Shows the options of the focused row. It empties all controls, fills in what the kind of row
// has, and then narrows what may be edited. Codes use the whole panel, parameters and types just
// the norm text field.
void TMeth_EditDictionary::FillOptionPanel()
{
    InEditSet = true;
    // The destructor ends the filling on every way out, an exception included. If InEditSet stayed
    // true, EditChange would ignore all later input. The preview is repainted at the same time
    // because the focus may have moved.
    struct TClear {
        TMeth_EditDictionary* W;
        ~TClear()
        {
            W->InEditSet = false;
            W->MonBox->update();
        }
    } clear{this};
    // The reset comes before the row is looked at, so a code without a definition in this language
    // shows empty values and not those of the row before.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (box->parent() == PNCodeOpt) box->setChecked(false);
    for (QSpinBox* spin :
         {EdInt, REGrafikTyp, REGrfSymb, RELineType, REDrawOrder, RETextAlign, REProzentWert})
        spin->setValue(0);
    EdNormText->clear();
    EdFormel->clear();
    EDCat->clear();
    DDGram->setCurrentIndex(0);
    CBBTrNType->setCurrentIndex(0);
    CBGroup->setCurrentIndex(0);
    CBSpezGraphic->setCurrentIndex(0);
    const QList<QWidget*> controls = OptionControls();
    auto enableAll = [&](bool On) {
        for (QWidget* w : controls)
            w->setEnabled(On);
    };
    const int rowIndex = FocusedRow();
    const bool hasTypes = FCurrentDic && FCurrentDic->TypeParams()->Count() > 0;
    const TDictionaryEditRow* row = rowIndex >= 0 ? &FModel->Row(rowIndex) : nullptr;
    const qint32 language = CurrentLanguage();
    if (row && row->Code()) {
        const TYClass_DictionaryCode* code = row->Code();
        // The top bit is masked off before the number is used as a list position, so 0x83 is shown
        // as entry 3. Values outside 1 to 6 fall back to the first entry.
        const int number = code->TranslateNumberType() & 0x7F;
        CBBTrNType->setCurrentIndex(number >= 1 && number <= 6 ? number : 0);
        CBSyntaxOptionColon->setChecked(code->SyntaxOptionColon());
        CBSyntaxOptionParenthesis->setChecked(code->SyntaxOptionParenthesis());
        CBGraphicOptionRemoveSign->setChecked(code->GraphicOptionRemoveSign());
        CBTranslateOptionRemoveSeparator->setChecked(code->TranslateOptionRemoveSeparator());
        CBTranslateOptionUseCommaSeparator->setChecked(code->TranslateOptionUseCommaSeparator());
        CBSyntaxOptionMeasurementPoint->setChecked(code->SyntaxOptionMeasurementPoint());
        CBSyntaxOptionWellDesignPoint->setChecked(code->SyntaxOptionWellDesignPoint());
        CBTranslateOptionTopDepthOnly->setChecked(code->TranslateOptionTopDepthOnly());
        const int group = code->CodeGroupOptionType();
        // A stored value with no entry in the list is shown as the first one. The list has seven
        // entries, so 6 is the last that is shown as itself and 9 appears as 0. Showing it changes
        // nothing in the code.
        CBGroup->setCurrentIndex(group >= 0 && group < CBGroup->count() ? group : 0);
        const int special = code->SymbolLogGroup();
        CBSpezGraphic->setCurrentIndex(special < CBSpezGraphic->count() ? special : 0);
        EDCat->setText(code->CodeCategories());
        if (const TYClass_DictionaryCodeDef* def =
                language >= 0 ? code->CodeDefs()->FindCodeDef(quint16(language)) : nullptr) {
            EdInt->setValue(def->Sign()->Intensity());
            EdNormText->setText(def->Norm());
            REGrafikTyp->setValue(def->Graphic()->GraphicType());
            REGrfSymb->setValue(def->Graphic()->SymbolNumber());
            RELineType->setValue(def->Graphic()->LineStyle());
            REDrawOrder->setValue(def->Graphic()->DrawOrder());
            RETextAlign->setValue(def->Graphic()->TextAlign());
            REProzentWert->setValue(def->Sign()->BarWide());
            EdFormel->setText(def->Sign()->PercentFormula());
            const int gram = def->Grammar()->GrammarType();
            DDGram->setCurrentIndex(gram >= 1 && gram <= 4 ? gram : 0);
            CBUseGram->setChecked(def->Grammar()->UseGrammar());
        }
        // Everything is enabled first and single controls are then taken back, so an option that
        // is not mentioned below is open for each code.
        enableAll(true);
        const bool codeChange = AllowCodeChange();
        for (QWidget* w : {static_cast<QWidget*>(CBBTrNType), static_cast<QWidget*>(CBSyntaxOptionColon),
                           static_cast<QWidget*>(CBSyntaxOptionParenthesis),
                           static_cast<QWidget*>(EdNormText), static_cast<QWidget*>(EDCat)})
            w->setEnabled(codeChange);
        // Measurement point, well design and top depth are offered in dictionaries of type 1, the
        // layer dictionaries.
        const bool layers = FDicRegItem && FDicRegItem->DRI_DictionaryType() == 1;
        CBSyntaxOptionMeasurementPoint->setEnabled(layers);
        CBSyntaxOptionWellDesignPoint->setEnabled(layers);
        CBTranslateOptionTopDepthOnly->setEnabled(layers);
        const bool grammar = FDicRegItem && FDicRegItem->Dic_UGLDict();
        DDGram->setEnabled(grammar);
        CBUseGram->setEnabled(grammar);
        BTCodeTypes->setVisible(hasTypes);
    } else if (row && row->Param()) {
        if (language >= 0)
            if (const TYClass_DictionaryParamDef* def =
                    row->Param()->ParamDefs()->FindCodeDef(quint16(language)))
                EdNormText->setText(def->Norm());
        enableAll(false);
        EdNormText->setEnabled(true);
        BTCodeTypes->setVisible(false);
    } else if (row && row->TypeParam()) {
        // A type row borrows the norm text field for its option number, and EditChange reads the
        // number back from the same field.
        EdNormText->setText(QString::number(row->TypeParam()->TypeOption()));
        enableAll(false);
        EdNormText->setEnabled(true);
        BTCodeTypes->setVisible(hasTypes);
    } else {
        enableAll(false);
        BTCodeTypes->setVisible(false);
    }
    // Stands at the end so that it overrides whatever the branches above have enabled.
    if (!InEditMode()) {
        enableAll(false);
        BTCodeTypes->setVisible(false);
    }
}

// Takes one changed control into the dictionary at once; there is no apply step. The norm text
// comes first as it serves three kinds of rows, then the options of the code as a whole, then
// those that belong to the code in one language.
void TMeth_EditDictionary::EditChange(QObject* Sender)
{
    // Values set by FillOptionPanel come in here too and would mark an unchanged dictionary as
    // changed.
    if (InEditSet || !FCurrentDic || !FModel) return;
    const int rowIndex = FocusedRow();
    if (rowIndex < 0) return;
    const TDictionaryEditRow& row = FModel->Row(rowIndex);
    const qint32 language = CurrentLanguage();
    TYClass_DictionaryCode* code = row.Code();
    if (Sender == EdNormText) {
        if (code) {
            if (TYClass_DictionaryCodeDef* def = FocusedDefNeeded()) {
                QString text = EdNormText->text();
                // Drops blanks and control characters at the end but keeps those in front: a text
                // of AB followed by a blank is stored as AB. The edit keeps the blank, so that
                // typing can go on with the next word.
                while (!text.isEmpty() && text.back() <= u' ')
                    text.chop(1);
                def->SetNorm(text);
            }
        } else if (TYClass_DictionaryParam* param = row.Param()) {
            if (TYClass_DictionaryParamDef* def =
                    language >= 0 ? param->ParamDefs()->FindCodeDef(quint16(language)) : nullptr)
                def->SetNorm(EdNormText->text());
        } else if (TYClass_DictionaryTypeParam* type = row.TypeParam()) {
            // A text that is no number is not stored.
            bool ok = false;
            const uint option = EdNormText->text().trimmed().toUInt(&ok);
            // Returns before the changed flag is set: while the field is empty or reads 12x, the
            // last valid number stays and nothing counts as changed.
            if (!ok) return;
            type->SetTypeOption(option);
        }
        FDicChanged = true;
        return;
    }
    // What follows exists for codes only. The controls are disabled for other rows, and this test
    // holds if a signal comes all the same.
    if (!code) return;
    auto checked = [Sender](QCheckBox* Box) { return Sender == Box ? Box->isChecked() : false; };
    const std::pair<QCheckBox*, TDictCodeBaseOption> options[] = {
        {CBSyntaxOptionColon, dcbo_SyntaxOptionColon},
        {CBSyntaxOptionParenthesis, dcbo_SyntaxOptionParenthesis},
        {CBGraphicOptionRemoveSign, dcbo_GraphicOptionRemoveSign},
        {CBTranslateOptionRemoveSeparator, dcbo_TranslateOptionRemoveSeparator},
        {CBTranslateOptionUseCommaSeparator, dcbo_TranslateOptionUseCommaSeparator},
        {CBSyntaxOptionMeasurementPoint, dcbo_SyntaxOptionMeasurementPoint},
        {CBSyntaxOptionWellDesignPoint, dcbo_SyntaxOptionWellDesignPoint},
        {CBTranslateOptionTopDepthOnly, dcbo_TranslateOptionTopDepthOnly}};
    // The table pairs each box with its option bit, and only the box that sent the signal is
    // written. The other bits keep their values.
    for (const auto& [box, bit] : options)
        if (Sender == box) {
            code->SetCodeBaseOption(bit, checked(box));
            FDicChanged = true;
            return;
        }
    if (Sender == CBBTrNType) {
        const int i = CBBTrNType->currentIndex();
        // Position 0 and the -1 of a combo box without a choice both become the empty type.
        code->SetTranslateNumberType(i >= 1 && i <= 6 ? TDictCodeTranslateNumberType(i) : dctnu_Empty);
        FDicChanged = true;
        return;
    }
    if (Sender == CBSpezGraphic) {
        // A combo box without a choice reports -1, which would turn into 255 in the cast; qMax
        // makes it 0.
        code->SetSymbolLogGroup(quint8(qMax(0, CBSpezGraphic->currentIndex())));
        FDicChanged = true;
        return;
    }
    if (Sender == CBGroup) {
        code->SetCodeGroupOptionType(qMax(0, CBGroup->currentIndex()));
        FDicChanged = true;
        return;
    }
    if (Sender == EDCat) {
        code->SetCodeCategories(EDCat->text().trimmed());
        FDicChanged = true;
        return;
    }
    // From here on the value belongs to the language of the focused column. With the focus on a
    // column of language 2, a new intensity changes that language's sign and leaves the default
    // language's as it is.
    TYClass_DictionaryCodeDef* def = FocusedDefNeeded();
    if (!def) return;
    if (Sender == EdInt) def->Sign()->SetIntensity(quint8(EdInt->value()));
    if (Sender == REGrafikTyp) def->Graphic()->SetGraphicType(quint16(REGrafikTyp->value()));
    if (Sender == REGrfSymb) def->Graphic()->SetSymbolNumber(quint16(REGrfSymb->value()));
    if (Sender == RELineType) def->Graphic()->SetLineStyle(quint8(RELineType->value()));
    if (Sender == REDrawOrder) def->Graphic()->SetDrawOrder(quint8(REDrawOrder->value()));
    if (Sender == RETextAlign) def->Graphic()->SetTextAlign(quint8(RETextAlign->value()));
    if (Sender == REProzentWert) def->Sign()->SetBarWide(quint8(REProzentWert->value()));
    if (Sender == EdFormel) def->Sign()->SetPercentFormula(EdFormel->text().trimmed());
    if (Sender == DDGram) {
        const int i = DDGram->currentIndex();
        def->Grammar()->SetGrammarType(i >= 1 && i <= 4 ? TCWB_GrammatikType(i) : gcgrat_unknown);
    }
    if (Sender == CBUseGram) def->Grammar()->SetUseGrammar(CBUseGram->isChecked());
    FDicChanged = true;
    // Intensity, graphic type and the like can change the picture, while the options above return
    // without a repaint.
    MonBox->update();
}

// Enables the tools for what is loaded and allowed. Looking things up needs only a dictionary,
// saving needs edit mode, and adding or deleting codes also needs AllowCodeChange.
void TMeth_EditDictionary::SetControlStatus()
{
    const bool hasDic = FDicRegItem && CurrentLanguage() != -1;
    for (QWidget* w : {static_cast<QWidget*>(SB_Languages), static_cast<QWidget*>(SB_Settings),
                       static_cast<QWidget*>(SB_Tree), static_cast<QWidget*>(SB_Dependencies),
                       static_cast<QWidget*>(LBFilter), static_cast<QWidget*>(EDFilter)})
        w->setEnabled(hasDic);
    SB_Save->setEnabled(hasDic && InEditMode());
    // Called in the middle because the panel depends on the same edit mode and may have changed
    // with it.
    FillOptionPanel();
    const bool codes = InEditMode() && AllowCodeChange();
    LBHint->setVisible(codes);
    SB_InsertCode->setEnabled(codes);
    SB_DeleteCode->setEnabled(codes);
}

// The window title tells editing from viewing. Without a dictionary the caption is emptied;
// otherwise it shows name, descriptor and number of codes, so callers repeat this after the number
// or the name changes.
void TMeth_EditDictionary::SetControlText()
{
    setWindowTitle(GetResString(InEditMode() ? 1870 : 1874));
    if (!FCurrentDic || !FDicRegItem) {
        CaptionPanel->clear();
        LBHint->hide();
        return;
    }
    CaptionPanel->setText(QStringLiteral("  ") + FDicRegItem->DisplayNameCLDefault() + QStringLiteral("  [") +
                          FCurrentDic->Description()->Descriptor() + QStringLiteral("]  -  ") +
                          GetResString(1778) + QStringLiteral(": ") +
                          QString::number(FCurrentDic->Codes()->Count()));
    LBHint->setVisible(InEditMode() && AllowCodeChange());
}

void TMeth_EditDictionary::LanguageChanged()
{
    TQuarvoMethodForm::LanguageChanged();
    if (FEditGrid) FEditGrid->horizontalHeader()->viewport()->update();
}

// Brings the text of an open cell into the dictionary before an action uses it. False means that
// the text was refused and the action must stop, since going on would lose it or work with the old
// value. Without a grid or in view mode there is nothing to post, which counts as success.
bool TMeth_EditDictionary::PostPendingEdit(bool ShowMessage)
{
    if (!InEditMode() || !FEditGrid || !FModel) return true;
    // The plain cast holds because BuildGrid gives the view this delegate class and no other place
    // replaces it.
    auto* delegate = static_cast<TGridDelegate*>(FEditGrid->itemDelegate());
    if (ShowMessage) return delegate->Post(*FModel);
    // For a silent post the message handler is taken out and put back afterwards, and the refusal
    // is known from the result alone. The member is set to null explicitly, since a handler that
    // was moved from is not sure to be empty.
    auto refused = std::move(FModel->OnRefused);
    FModel->OnRefused = nullptr;
    const bool ok = delegate->Post(*FModel);
    FModel->OnRefused = std::move(refused);
    return ok;
}

// Edits the localized long texts of one code in one language, and returns in Text what the open
// cell should show. False leaves both the cell and the dictionary as they were.
bool TMeth_EditDictionary::UserButtonContent(int SourceRow, int Column, QString& Text)
{
    // The row and column were fixed when the cell editor opened, so they are tested again against
    // the model as it is now.
    if (!FModel || SourceRow < 0 || SourceRow >= FModel->rowCount()) return false;
    TYClass_DictionaryCode* code = FModel->Row(SourceRow).Code();
    // The language columns follow the order of the code's definitions: the default language column
    // gives position 0, the next one 1. A column with no definition yet falls outside the count
    // and is refused.
    const int position = Column - TDictionaryEditModel::ColDefaultLanguage;
    TYClass_DictionaryCodeDefs* defs = code ? code->CodeDefs() : nullptr;
    if (!defs || position < 0 || position >= defs->Count()) return false;
    TYClass_DictionaryCodeDef* def = defs->Def(position);
    TYClass_LocalizeStrings* strings = def ? def->Long_LocalizeStrings() : nullptr;
    if (!strings) return false;
    // The dialog works on a copy, so that a cancel has nothing to undo.
    QuarvoPtr<TYClass_LocalizeStrings> copy = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    copy->AssignClass(strings);
    // The hook, when set, stands in for the dialog and gives the same yes or no.
    const bool ok = EditLongTexts ? EditLongTexts(code->Code(), *copy)
                                  : EditLocalizeStringsDlg(code->Code(), *copy, mapToGlobal(rect().center()));
    if (!ok) return false;
    strings->AssignClass(copy.get());
    // The cell shows a single string out of the set, the one for the resource language that
    // belongs to the definition's language.
    Text = strings->GetString(
        QuarvoTranslationTypeCatalogue().GetTranslationTypeResourceLanguage(def->ClassLanguage()));
    return true;
}

// Looks for codes whose default text is empty and not allowed to be, stops at the first one and
// puts the focus on its text cell. With ShowMessage false it answers without a dialog but still
// moves the focus.
bool TMeth_EditDictionary::CodesValidForSave(bool ShowMessage)
{
    if (!FCurrentDic || !FModel) return true;
    const TYClass_DictionaryCodes* codes = FCurrentDic->Codes();
    for (int i = 0; i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* code = codes->CodeAt(i);
        // Only an empty text is looked at here: the check answers it at
        // once, where a comparison with every other code would not.
        if (!code || !code->DefaultLong().isEmpty()) continue;
        TTY_ValidInfo info;
        if (FCurrentDic->VALID_IsValidDefaultLong(*code, info)) continue;
        FocusRow(FModel->RowOf(code), TDictionaryEditModel::ColDefaultLanguage);
        if (ShowMessage)
            ShowMessageDlg(code->Code() + QStringLiteral(": ") + info.ErrorMessage, GetResString(1797),
                           mtError);
        return false;
    }
    return true;
}

// Writes the dictionary and, when needed, its registration, without asking or checking. Callers
// post the open cell and check the codes beforehand.
void TMeth_EditDictionary::SaveStep()
{
    if (!InEditMode() || !FDicRegItem || !FCurrentDic) return;
    // The refresh below works on the codes that the model's rows refer to, so the grid is taken
    // away first.
    FreeGrid();
    // The destructor builds the grid again on every way out. If writing the file throws, the user
    // still finds the codes on the screen and can try once more.
    struct TRebuild {
        TMeth_EditDictionary* W;
        ~TRebuild() { W->BuildGrid(); }
    } rebuild{this};
    FCurrentDic->REFRESH_CodesRuntimes();
    TYClass_DictionaryRegistration* registration = Registration();
    const QString folder = registration->SystemFolder();
    registration->SaveDictionary(FDicRegItem->Descriptor(), folder);
    // Name, separators and language are also kept in the registration. It is written only when one
    // of them changed, after the node's item has been copied into it, and the tree then shows the
    // new name.
    if (FDicRegChanged) {
        registration->UpdateObjectRegistrationItem(*FDicRegItem);
        registration->SaveDictionaryRegistration(folder);
        if (YOMClass()) YOMClass()->TreeViewUI_RefreshNodeName();
    }
    // Reached only when nothing above has thrown, so a failed save leaves the changes marked as
    // unsaved.
    FDicChanged = false;
    FDicRegChanged = false;
}

// The save as the user starts it. The order matters: the open cell is posted before the check, so
// that the check sees the text just typed, and an invalid code ends the save before anything is
// written.
void TMeth_EditDictionary::DoFileSave()
{
    if (!PostPendingEdit(true)) return;
    if (!FDicRegItem) return;
    if (InEditMode() && !CodesValidForSave(true)) return;
    // Runs when the function is left, with or without an exception, and brings tools and caption
    // in line with the rebuilt grid. PrepareDic is wrapped because an exception from a destructor
    // would end the program.
    struct TAfter {
        TMeth_EditDictionary* W;
        ~TAfter()
        {
            try {
                W->PrepareDic();
            } catch (...) {
                // The save's own outcome is what the user is told about.
            }
            W->SetControlStatus();
            W->SetControlText();
        }
    } after{this};
    // A viewer saves nothing, so it tells of no save either.
    if (!InEditMode()) return;
    SaveStep();
    ShowMessageDlg(GetResStringFmt(1872, {FDicRegItem->DisplayNameCLDefault()}), GetResString(2428),
                   mtInformation);
}

void TMeth_EditDictionary::SB_SaveClick()
{
    DoFileSave();
}

// Posting comes first, since a refused text must stay in its cell and not be lost to the jump to a
// new row.
void TMeth_EditDictionary::SB_InsertCodeClick()
{
    if (!PostPendingEdit(true) || !FModel || !InEditMode() || !AllowCodeChange()) return;
    // The new row goes to the end, so the old number of rows is its index: with 12 rows it becomes
    // row 12.
    const int row = FModel->rowCount();
    if (!FModel->insertRows(row, 1)) return;
    // A new row stays visible whatever the search says until it is typed.
    {
        const QSignalBlocker block(EDFilter);
        EDFilter->clear();
        // Signals of the edit are blocked, so the filter is told directly.
        FFilter->SetSearchText(QString());
    }
    FocusRow(row, TDictionaryEditModel::ColCode);
    FEditGrid->setFocus();
    // Opens the code cell at once, so that the user can type the code without another click.
    FEditGrid->edit(FEditGrid->currentIndex());
}

void TMeth_EditDictionary::SB_DeleteCodeClick()
{
    if (!PostPendingEdit(true) || !FModel || !InEditMode() || !AllowCodeChange()) return;
    // Asked after the post, as a source row, so the right code goes even while a search hides
    // others. With no focused row nothing is deleted.
    const int row = FocusedRow();
    if (row < 0) return;
    FModel->removeRows(row, 1);
    FillOptionPanel();
    SetControlText();
}

void TMeth_EditDictionary::SB_SettingsClick()
{
    // The dialog below changes the registration item itself, while the options go in as a separate
    // copy. They are written to the dictionary only after a confirmation.
    if (!PostPendingEdit(true) || !FCurrentDic || !FDicRegItem) return;
    quint32 options = FCurrentDic->Description()->Options();
    const bool editable = InEditMode() && AllowCodeChange() && !FDicRegItem->Dic_UGLDict();
    if (!ShowDicSettingsDlg(*FDicRegItem, options, editable,
                            SB_Settings->mapToGlobal(QPoint(0, SB_Settings->height()))))
        return;
    // Both flags are set because the settings live in two places: the description inside the
    // dictionary and the item in the registration. The lines below keep the first equal to the
    // second.
    FDicChanged = true;
    FDicRegChanged = true;
    TYClass_DictionaryDescription* d = FCurrentDic->Description();
    d->SetOptions(options);
    d->SetDelimiters(FDicRegItem->Delimiters());
    d->SetDisplayName(FDicRegItem->DisplayNameCLDefault());
    RebuildGrid();
    SetControlText();
    SetControlStatus();
}

// Adds and removes languages and can make another one the default. The dialog collects its actions
// and they are applied together after it is confirmed, so a cancel changes nothing.
void TMeth_EditDictionary::SB_LanguagesClick()
{
    if (!PostPendingEdit(true) || !FCurrentDic) return;
    TDlgSelDicLang dialog(this);
    dialog.SetupEdits(*FCurrentDic, SB_Languages->mapToGlobal(QPoint(0, SB_Languages->height())),
                      InEditMode());
    if (dialog.exec() == QDialog::Accepted && !dialog.FActions.isEmpty()) {
        TDlgSelDicLang::Apply(*FCurrentDic, dialog.FActions);
        // A new default language is the registration's language as well.
        if (FDicRegItem && FDicRegItem->ClassLanguage() != FCurrentDic->DefaultLanguage()) {
            FDicRegItem->SetClassLanguage(FCurrentDic->DefaultLanguage());
            FDicRegChanged = true;
        }
        // Works out which languages need a column without having texts yet. With 2 and 5 kept so
        // far, 5 deleted and 7 added, 2 and 7 remain. A language already listed is not added
        // twice.
        QList<quint16> extra = FModel ? FModel->ExtraLanguages : QList<quint16>{};
        for (quint16 id : dialog.FDeletedIDs)
            extra.removeAll(id);
        TSGN_SgnReg* signs = QuarvoSgnReg();
        for (quint16 id : dialog.FAddedIds) {
            if (!extra.contains(id)) extra.append(id);
            if (signs) signs->LoadSignLib(QuarvoTranslationTypeCatalogue().GetSignTable(id), true);
        }
        FDicChanged = true;
        // Stored in the old model on purpose: RebuildGrid reads the list from there before it
        // frees it.
        if (FModel) FModel->ExtraLanguages = extra;
        RebuildGrid();
    }
    SetControlStatus();
}

// Makes a language the default that the dictionary does not use yet. Those with texts and the
// present default are left out of the choice.
void TMeth_EditDictionary::SB_ChangeDefaultLanguageClick()
{
    if (!PostPendingEdit(true) || !FCurrentDic || !FDicRegItem) return;
    const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
    const QList<qint32> used = FCurrentDic->Codes()->Languages();
    QList<quint16> ids;
    for (int i = 0; i < types.Count(); ++i)
        if (const TYClass_TranslationType* t = types.Type(i);
            t && !used.contains(t->TranslationID()) && t->TranslationID() != FCurrentDic->DefaultLanguage())
            ids << t->TranslationID();
    // Sorted before the names are taken from it, so that the position chosen in the list of names
    // is also the position in ids.
    std::sort(ids.begin(), ids.end(), [&types](quint16 A, quint16 B) {
        return types.GetTypeName(A).compare(types.GetTypeName(B), Qt::CaseInsensitive) < 0;
    });
    QStringList names;
    for (quint16 id : ids)
        names << types.GetTypeName(id);
    int index = -1;
    // The position is tested before it is used, as at() must not be called outside the list.
    if (!ChooseNameDlg(10013, names, index, SB_ChangeDefaultLanguage->mapToGlobal(QPoint(0, 0))) ||
        index < 0 || index >= ids.size())
        return;
    FCurrentDic->ChangeDefaultLanguage(ids.at(index));
    // The registration keeps the language too, hence both changed flags below.
    FDicRegItem->SetClassLanguage(ids.at(index));
    FDicChanged = true;
    FDicRegChanged = true;
    if (TSGN_SgnReg* signs = QuarvoSgnReg()) signs->LoadSignLib(types.GetSignTable(ids.at(index)), true);
    RebuildGrid();
}

void TMeth_EditDictionary::SB_TreeClick()
{
    if (!PostPendingEdit(true) || !FCurrentDic || !FDicRegItem) return;
    // The tree shows what REFRESH_CodesRuntimes sets up, so that is brought up to date after
    // edits. For an unchanged dictionary the grid and its focus are left alone.
    if (FDicChanged) RebuildGrid();
    bool changed = false;
    ShowDicTreeDlg(*FCurrentDic, changed, SB_Tree->mapToGlobal(QPoint(0, SB_Tree->height())));
    // The flag is only ever raised here; a tree closed without changes must not hide earlier
    // unsaved ones.
    if (changed) FDicChanged = true;
}

void TMeth_EditDictionary::SB_DependenciesClick()
{
    if (!PostPendingEdit(true) || !FDicRegItem) return;
    ShowDictionaryUsageDlg(*FDicRegItem);
}

// Edits the types assigned to the focused code or type row. Parameter rows have none and end at
// the test for null. The dialog gets a copy that is taken over on confirmation, as with the
// localized texts.
void TMeth_EditDictionary::BTCodeTypesClick()
{
    if (!PostPendingEdit(true) || !FModel || !FCurrentDic) return;
    const int rowIndex = FocusedRow();
    if (rowIndex < 0) return;
    const TDictionaryEditRow& row = FModel->Row(rowIndex);
    TYClass_DictionaryCodeTypes* types = nullptr;
    QString title;
    if (TYClass_DictionaryCode* code = row.Code()) {
        types = code->CodeTypes();
        title = code->Code();
    } else if (TYClass_DictionaryTypeParam* type = row.TypeParam()) {
        types = type->TypeTypes();
        title = type->TypeName();
    }
    if (!types) return;
    QuarvoPtr<TYClass_DictionaryCodeTypes> copy = TY_Quarvo::CreateRoot<TYClass_DictionaryCodeTypes>();
    copy->AssignClass(types);
    if (!ShowDicCodeTypesDlg(*FCurrentDic, title, *copy)) return;
    types->AssignClass(copy.get());
    FDicChanged = true;
}

// Gathers the sign of the focused code for the dialog and the preview. Without a code or a
// definition in this language it stays at black on white with the language's sign table, so both
// callers get something they can draw.
TCodeEditSign TMeth_EditDictionary::FocusedSign() const
{
    TCodeEditSign sign;
    const qint32 language = CurrentLanguage();
    if (language >= 0) sign.SignTab = EditorSignTable(language);
    sign.PenCol = 0;
    sign.BackCol = kWinWhite;
    const TYClass_DictionaryCode* code = FocusedCode();
    const TYClass_DictionaryCodeDef* def =
        code && language >= 0 ? code->CodeDefs()->FindCodeDef(quint16(language)) : nullptr;
    if (def) {
        sign.SignNr1 = def->Sign()->Sign1();
        sign.SignNr2 = def->Sign()->Sign2();
        sign.PenCol = def->Sign()->SignColor();
        sign.BackCol = def->Sign()->BackColor();
        sign.Transparent = def->Sign()->Transparent();
    }
    return sign;
}

// Lets the user choose the sign of the focused code in the current language. The dialogs work on a
// local copy, and the dictionary is written at the end, after a confirmation.
void TMeth_EditDictionary::BTSigDlgClick()
{
    const qint32 language = CurrentLanguage();
    // Posting can refuse a text, in which case the dialog must not cover the cell that needs
    // correcting.
    if (language < 0 || !PostPendingEdit(true)) return;
    // The repaint follows on every way out, so the preview also recovers from the sign table being
    // loaded below when the dialog is cancelled.
    struct TRepaint {
        TDictionarySignPreview* Box;
        ~TRepaint() { Box->update(); }
    } repaint{MonBox};
    const QString table = EditorSignTable(language);
    if (TSGN_SgnReg* signs = QuarvoSgnReg()) signs->LoadSignLib(table, false);
    TYClass_DictionaryCode* code = FocusedCode();
    if (!code) return;
    TCodeEditSign sign = FocusedSign();
    // May be null for a code without a definition in this language; the hatch case is then ruled
    // out and the sign dialog opens with the defaults.
    const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(language));
    bool confirmed = false;
    if (FDicRegItem && FDicRegItem->DRI_DictionaryType() == 1 && def && def->Graphic()->GraphicType() == 7) {
        // A layer dictionary's graphic type 7 fills with a hatch style:
        // the raster dialog edits its number and the two colours.
        int style = sign.SignNr1;
        TWinColor pen = sign.PenCol;
        TWinColor back = sign.BackCol;
        confirmed = ShowBrushFillDlg(style, pen, back, mapToGlobal(rect().center()));
        if (confirmed) {
            sign.SignNr1 = style;
            sign.PenCol = pen;
            sign.BackCol = back;
        }
    } else {
        confirmed = ShowDictionarySignDlg(sign, mapToGlobal(rect().center()),
                                          GetResString(1561) + QStringLiteral(" [") + table + u']', true,
                                          false, false);
    }
    if (!confirmed) return;
    FDicChanged = true;
    // The needed definition is asked for only now, so a cancelled dialog leaves the code's
    // definitions untouched.
    TYClass_DictionaryCodeDef* target = code->CodeDefs()->LanguageCodeDefNeeded(quint16(language));
    // All five values are written in both cases. After the hatch dialog the second sign and the
    // transparency are still those read at the start, so they go back unchanged.
    target->Sign()->SetSign1(quint16(sign.SignNr1));
    target->Sign()->SetSign2(quint16(sign.SignNr2));
    target->Sign()->SetBackColor(sign.BackCol);
    target->Sign()->SetSignColor(sign.PenCol);
    target->Sign()->SetTransparent(sign.Transparent);
}

// Draws the preview of the focused code and leaves the box white when there is none. It runs
// during painting and must not change the dictionary, so it reads with FindCodeDef.
void TMeth_EditDictionary::DrawMonBox(TQuarvoDC& DC, const QRect& Rect) const
{
    // QRect's right and bottom name the last pixel inside, while the fill wants the edge after it.
    // For a box 160 wide, right is 159 and the fill goes to 160.
    DC.FillRect(TIntRect{Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1},
                TQuarvoBrush::Solid(kWinWhite));
    const qint32 language = CurrentLanguage();
    const TYClass_DictionaryCode* code = FocusedCode();
    if (!FDicRegItem || language < 0 || !code) return;
    const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(language));
    const TCodeEditSign sign = FocusedSign();
    // The same condition as in BTSigDlgClick. The two have to agree, or the preview would show a
    // sign where the dialog edits a hatch.
    if (FDicRegItem->DRI_DictionaryType() == 1 && def && def->Graphic()->GraphicType() == 7) {
        TWinColor oldBack = 0;
        TWinColor oldText = 0;
        const TQuarvoBrush brush =
            CreateStyleBrush(DC, sign.SignNr1, sign.BackCol, sign.PenCol, oldBack, oldText);
        // A margin of 8 on each side turns the 160 by 160 box into a hatch of 144 by 144.
        const QRect r = Rect.adjusted(8, 8, -8, -8);
        DC.FillRect(TIntRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, brush);
        // Hands back the colours that the context had before the brush was made; an early return
        // between the two calls would leave them changed.
        ReleaseStyleBrush(DC, oldBack, oldText);
        return;
    }
    if (TSGN_SgnReg* signs = QuarvoSgnReg()) signs->ShowCodeEditSign(DC, Rect, sign, sign.SignTab, 200);
}

// Decides whether the form may leave its dictionary. With ShowMessage false it cannot ask, so a
// refused cell or unsaved changes simply keep the node. Otherwise the user chooses between saving,
// dropping the changes and staying; staying returns false.
bool TMeth_EditDictionary::CanChangeNode(bool ShowMessage)
{
    if (!PostPendingEdit(ShowMessage)) return false;
    if (!FDicChanged) return true;
    if (!ShowMessage) return false;
    if (!InEditMode() || !FDicRegItem) return true;
    BringMeToFront();
    const int answer = AskMessageDlg(
        GetResStringFmt(1760, {FDicRegItem->DisplayNameCLDefault()}), GetResString(1732),
        MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes, mtConfirmation);
    if (answer == mrYes) {
        // An invalid code holds the user here with the focus on it, since saving was asked for and
        // cannot be done.
        if (!CodesValidForSave(true)) return false;
        SaveStep();
        PrepareDic();
        return true;
    }
    if (answer == mrNo) {
        // The file's state comes back: what the next opening shows.
        FreeGrid();
        TYClass_DictionaryRegistration* registration = Registration();
        // Copied before the item is assigned anew, as it names the dictionary to be unloaded and
        // read again.
        const QString descriptor = FDicRegItem->Descriptor();
        FCurrentDic = nullptr;
        // The node's item goes back to the registered one as well: a new
        // name or separators given in the settings were not saved either.
        if (FDicRegChanged)
            if (const TYClass_DictionaryRegistrationItem* registered =
                    registration->GetRegistrationItemByDescriptor(descriptor))
                FDicRegItem->AssignClass(registered);
        // The changes were made in the loaded dictionary itself, so it is unloaded and read anew
        // from its file. Grid and pointer were dropped above, so nothing in this form refers to it
        // meanwhile.
        registration->UnLoadDictionary(descriptor);
        FCurrentDic = registration->LoadStreamDictionary(descriptor);
        BuildGrid();
        FDicChanged = false;
        FDicRegChanged = false;
        return true;
    }
    return false;
}

// The grid goes first because its model refers to the dictionary. The base class follows once this
// form holds nothing more.
void TMeth_EditDictionary::ClearMethod()
{
    FreeGrid();
    FDicRegItem = nullptr;
    FCurrentDic = nullptr;
    TQuarvoMethodForm::ClearMethod();
}

// The node is going away and the registration item belongs to it, so the pointer would be left
// hanging. Nothing is saved or asked at this point.
void TMeth_EditDictionary::YOMEvent_RemoveObject()
{
    FreeGrid();
    FCurrentDic = nullptr;
    FDicRegItem = nullptr;
}

// Ties the command to a function that creates the form on demand. The caller receives ownership
// through the unique_ptr, and the given parent is passed on to the form.
void RegisterEditDictionaryMethod()
{
    RegisterQuarvoMethodForm(CWT_EditDic, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_EditDictionary>(Parent);
    });
}

void UnregisterEditDictionaryMethod()
{
    // An empty factory takes the place of the registered one, so that the command no longer leads
    // to this form.
    RegisterQuarvoMethodForm(CWT_EditDic, nullptr);
}
