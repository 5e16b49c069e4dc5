/*
 * Builds the property frames that edit the parts of a layer query, from clauses and layers up to
 * packets, sequences, operations and calculations. A frame creates its controls in the constructor
 * and connects them to handlers that write an edit straight into the edited object and then report
 * it through Changed. FillEdits goes the other way, from object to controls, and the handlers
 * return at once while InSetup holds, so filling a control is not taken for an edit. The
 * SetControlStatus methods grey out what the current choice makes meaningless, without clearing
 * it. LayerQueryFrameClasses lists the frame classes for registration.
 */
#include "ui/queries/FRM_SVQElements.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/queries/LayerQueryEditorLogic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// A new frame needs a line here and an entry in LayerQueryFrameClasses at the end. The shared
// bases TYFRM_SVQBase and TYFRM_SVQ_ClauselRules have neither, as they are not used as frames
// themselves.
QUARVO_FRAME_IMPL(TYFRM_SVQ_Clausel)
QUARVO_FRAME_IMPL(TYFRM_SVQ_ClauselTreePos)
QUARVO_FRAME_IMPL(TYFRM_SVQ_ClauselTransition)
QUARVO_FRAME_IMPL(TYFRM_SVQ_ClauselAttributes)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Layer)
QUARVO_FRAME_IMPL(TYFRM_SVQ_LayerSearch)
QUARVO_FRAME_IMPL(TYFRM_SVQ_GroundWater)
QUARVO_FRAME_IMPL(TYFRM_SVQ_ResultParams)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Paket)
QUARVO_FRAME_IMPL(TYFRM_SVQ_PaketThickness)
QUARVO_FRAME_IMPL(TYFRM_SVQ_PaketGeneral)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Stockwerk)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Folge)
QUARVO_FRAME_IMPL(TYFRM_SVQ_FolgeDepth)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Operation)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Calculation)
QUARVO_FRAME_IMPL(TYFRM_SVQ_Geothermic)

namespace {

// The notification of every change of a layer-query frame.
constexpr quint16 ChangeLayerQueryItem = 307;
// The class IDs whose frames' texts depend on the ancestor.
constexpr quint16 FolgeClassID = 768;

// Returns the widget in its own type, so that creating, naming and assigning it fit into one
// expression. The name is the one under which Qt's findChild finds the control.
template <class T>
T* SVQNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// The texts come from the resources and can be long, so the label wraps instead of forcing the
// frame to the width of its longest caption.
QLabel* SVQCaption(QWidget* Parent, const char* Name, const QString& Text)
{
    auto* label = SVQNamed(new QLabel(Text, Parent), Name);
    label->setWordWrap(true);
    return label;
}

// Only the end is trimmed: "  Sand  " becomes "  Sand", and a text of blanks becomes empty.
// ChangeName stores names this way while the edit itself keeps the blanks, so a space typed
// between two words is not taken away under the cursor.
QString SVQRightTrimmed(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

QToolButton* SVQButton(QWidget* Parent, const char* Name, QStyle::StandardPixmap Icon, quint32 Hint)
{
    auto* button = SVQNamed(new QToolButton(Parent), Name);
    button->setAutoRaise(true);
    button->setIcon(Parent->style()->standardIcon(Icon));
    button->setToolTip(GetResString(Hint));
    return button;
}

// "name [ID]" for a drop-down entry.
QString SVQEntry(const QString& Name, int ID)
{
    // SVQEntryNumber reads the ID back from this form, so the two have to change together: "Sand
    // [12]" is written here and gives 12 there.
    return QStringLiteral("%1 [%2]").arg(Name).arg(ID);
}

// The names and IDs of a list's items, in list order; none without a list.
template <class List, class Item, class Id>
QList<QPair<QString, int>> SVQNamedIDs(const List* L, Item* (List::*At)(int) const,
                                       QString (Item::*Name)() const, Id (Item::*ID)() const)
{
    // Member pointers let one loop serve list classes whose access methods have different names.
    // The condition tests L first, so a null list gives an empty result, and IDs of any integer
    // width are widened to int.
    QList<QPair<QString, int>> items;
    for (int i = 0; L && i < L->Count(); ++i) {
        const Item* item = (L->*At)(i);
        items << qMakePair((item->*Name)(), int((item->*ID)()));
    }
    return items;
}

// Like its siblings below, this passes a null list when there is no query, so a frame whose object
// belongs to no query shows an empty list.
QList<QPair<QString, int>> SVQClauses(const TYClass_SVQ_LayerQuery* Q)
{
    return SVQNamedIDs(Q ? Q->Definitions()->Clausels() : nullptr, &TYClass_SVQ_Clausels::ClauselAt,
                       &TYClass_SVQ_Clausel::ClauselName, &TYClass_SVQ_Clausel::ClauselID);
}

QList<QPair<QString, int>> SVQLayers(const TYClass_SVQ_LayerQuery* Q)
{
    return SVQNamedIDs(Q ? Q->Definitions()->Layers() : nullptr, &TYClass_SVQ_Layers::LayerAt,
                       &TYClass_SVQ_Layer::LayerName, &TYClass_SVQ_Layer::LayerID);
}

QList<QPair<QString, int>> SVQPakete(const TYClass_SVQ_LayerQuery* Q)
{
    return SVQNamedIDs(Q ? Q->Definitions()->Pakete() : nullptr, &TYClass_SVQ_Pakete::PaketAt,
                       &TYClass_SVQ_Paket::PaketName, &TYClass_SVQ_Paket::PaketID);
}

QList<QPair<QString, int>> SVQFolgen(const TYClass_SVQ_LayerQuery* Q)
{
    return SVQNamedIDs(Q ? Q->Definitions()->Folgen() : nullptr, &TYClass_SVQ_Folgen::FolgeAt,
                       &TYClass_SVQ_Folge::FolgeName, &TYClass_SVQ_Folge::FolgeID);
}

// Takes the list itself instead of the query, because both the classifications and the
// generalisations are operation lists and the caller decides which one it needs.
QList<QPair<QString, int>> SVQOperations(const TYClass_SVQ_OperationsBase* List)
{
    return SVQNamedIDs(List, &TYClass_SVQ_OperationsBase::OperationAt, &TYClass_SVQ_Operation::OperationName,
                       &TYClass_SVQ_Operation::OperationID);
}

QList<QPair<QString, int>> SVQGeothermics(const TYClass_SVQ_LayerQuery* Q)
{
    return SVQNamedIDs(Q ? Q->Execute()->Geothermics() : nullptr, &TYClass_SVQ_Geothermics::GeothermicAt,
                       &TYClass_SVQ_Geothermic::GeothermicName, &TYClass_SVQ_Geothermic::GeothermicID);
}

// Entries "name [ID]"; the one whose ID is Selected is chosen, else none.
void SVQFillCombo(QComboBox* Box, const QList<QPair<QString, int>>& Items, int Selected)
{
    // Clearing, adding and selecting all emit currentIndexChanged. A caller outside setup
    // therefore has to wrap this in InSetupGuard, as TYFRM_SVQ_Calculation does, or the refill
    // would be stored as a choice of the user.
    Box->clear();
    for (const auto& [name, id] : Items)
        Box->addItem(SVQEntry(name, id));
    // QComboBox makes the first entry current when it is added to an empty box, so the selection
    // has to be taken away after the entries are in. An ID that is not listed then leaves the box
    // without a choice.
    Box->setCurrentIndex(-1);
    for (int i = 0; i < Box->count(); ++i)
        if (SVQEntryNumber(Box->itemText(i)) == Selected) {
            Box->setCurrentIndex(i);
            break;
        }
}

// The dictionary of a clause's field in the layer table of its query.
IQuarvoDictionary* SVQFieldDictionary(const TYClass_SVQ_LayerQuery* Query, const TYClass_SVQ_Clausel* Clause)
{
    // The path runs from the query's object type to its layer table, from there to the definition
    // of the clause's field and on to that field's dictionary. It ends in null when a step finds
    // nothing or when the field names no dictionary.
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    if (!Query || !Clause || !defs) return nullptr;
    const TYClass_TableStructure* s = defs->GetLayerQueryTableStructure(Query->ObjectTypeDesc());
    const TYClass_FieldDef* f = s ? s->GetFieldDefs()->FindFieldDef(Clause->ClauselField()) : nullptr;
    return f && !f->Field_Dic().isEmpty() ? f->DICT_GetDictionary() : nullptr;
}

// The dictionary buttons of a code box: the code search appends, the
// wildcard dialog lists what the text finds; 2737 without a dictionary.
void SVQDictionaryHelp(const TYClass_SVQ_LayerQuery* Query, const TYClass_SVQ_Clausel* Clause,
                       QLineEdit* Edit, bool Wildcards)
{
    IQuarvoDictionary* dictionary = SVQFieldDictionary(Query, Clause);
    if (!dictionary) {
        ShowMessageDlgRes(2737, 4084, mtWarning);
        return;
    }
    // The dialogs are reached through hooks that may be unset; a click then does nothing. The code
    // search gets the edit and can write into it, while the wildcard dialog gets only the text and
    // leaves the edit as it is.
    const TQuarvoDictionaryDialogs& hooks = QuarvoDictionaryDialogs();
    if (Wildcards) {
        if (hooks.ShowWildcardCodeDlg) hooks.ShowWildcardCodeDlg(dictionary, Edit->text());
    } else if (hooks.AppendDictionaryCode) {
        hooks.AppendDictionaryCode(dictionary, Edit);
    }
}

// The layer queries whose object types describe their layers as code trees:
// quantifiers and certainty marks do not apply there.
bool SVQIsCodeTreeQuery(const TYClass_SVQ_LayerQuery* Query)
{
    // Without a query the answer is false, so the frames then show the quantifier and certainty
    // boxes.
    return Query && (Query->QueryUIS() || Query->QueryWASK());
}

bool SVQUnderFolge(const TY_Quarvo* Object)
{
    // The same object classes occur under a packet sequence and under a classification. The
    // groundwater and structural level frames choose their texts by this answer.
    return Object && Object->GetParentClass(FolgeClassID) != nullptr;
}

}  // namespace

int SVQEntryNumber(const QString& Entry)
{
    // The last brackets count, so a name may contain brackets of its own: in "Sand [fine] [12]"
    // they stand at 12 and 15, and the text between them gives 12. An entry without brackets, or
    // with something other than a number in them, gives -1.
    const qsizetype open = Entry.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Entry.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close < open) return -1;
    bool ok = false;
    const int number = Entry.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? number : -1;
}

// ---- Base ---------------------------------------------------------------------------------------

TYFRM_SVQBase::TYFRM_SVQBase(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
}

TYClass_SVQ_LayerQuery* TYFRM_SVQBase::Query() const
{
    // Looked up at each call instead of being kept, so it follows the object the frame is editing
    // at that moment. The result can be null, and the callers check for it.
    return OwnerLayerQuery(GetPropertyClassObject());
}

void TYFRM_SVQBase::Changed()
{
    PropertyChange(ChangeLayerQueryItem);
}

// The list is passed as a function because the frame is built before it has an object and may
// later get another one. The function is asked on each edit, and a null result means that there is
// nothing to store into.
TSVQIDEdit TYFRM_SVQBase::MakeIDEdit(const char* Name, std::function<TYClass_IDList*()> List)
{
    TSVQIDEdit e;
    e.Edit = SVQNamed(new QLineEdit(this), Name);
    e.Invalid =
        e.Edit->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    e.Invalid->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Invalid"));
    e.Invalid->setVisible(false);
    // The handler captures the action's pointer and not e, which is a local that ends with this
    // function. The line edit owns the action, so the pointer lives as long as the edit whose
    // signal uses it.
    QAction* invalid = e.Invalid;
    connect(e.Edit, &QLineEdit::textChanged, this, [this, List, invalid](const QString& Text) {
        if (InSetup()) return;
        TYClass_IDList* list = List();
        if (!list) return;
        // A text that is no list keeps the last valid list and shows it.
        const bool ok = SetLayerQueryIDs(*list, Text);
        // Changed is reported only for a text that was accepted, since a rejected one leaves the
        // list as it was. While someone types a longer list, the icon may thus come and go without
        // a false change report.
        invalid->setVisible(!ok);
        if (ok) Changed();
    });
    return e;
}

void TYFRM_SVQBase::FillIDEdit(const TSVQIDEdit& Edit, const TYClass_IDList* List)
{
    // The text comes from the list itself and is valid. The warning has to be taken away here,
    // because during setup the textChanged handler returns before it reaches the icon, and a
    // warning raised for the previous object would stay.
    Edit.Edit->setText(List ? LayerQueryIDsText(*List) : QString());
    Edit.Invalid->setVisible(false);
}

QTreeWidget* TYFRM_SVQBase::MakeItemList(const char* Name, const QString& NameCaption)
{
    // A read-only list that shows the names next to the IDs, for looking up what to type into an
    // ID box or, in the sequence frame, for choosing the packet to add.
    auto* list = SVQNamed(new QTreeWidget(this), Name);
    list->setRootIsDecorated(false);
    list->setColumnCount(2);
    list->setHeaderLabels({NameCaption, QStringLiteral("ID")});
    list->setColumnWidth(1, 45);
    // The name takes the width the ID leaves.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->setSortingEnabled(true);
    list->sortByColumn(0, Qt::AscendingOrder);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumHeight(90);
    return list;
}

void TYFRM_SVQBase::FillItemList(QTreeWidget* List, const QList<QPair<QString, int>>& Items)
{
    List->clear();
    for (const auto& [name, id] : Items) {
        // The ID is stored as a number, not as text, so a sort by that column puts 9 before 10 and
        // TYFRM_SVQ_Folge can read it back as an int. The new item belongs to the list, which
        // deletes it on the next clear.
        auto* item = new QTreeWidgetItem(List);
        item->setText(0, name);
        item->setData(1, Qt::DisplayRole, id);
    }
}

void TYFRM_SVQBase::ChangeName(QLineEdit* Edit, const std::function<void(const QString&)>& Store)
{
    // The object is checked here, so the Store functions passed in can use it without a check of
    // their own. RefreshClassName comes after Store and before the change report, so whoever
    // reacts to the report finds the new name in place.
    connect(Edit, &QLineEdit::textChanged, this, [this, Store](const QString& Text) {
        if (InSetup() || !GetPropertyClassObject()) return;
        Store(SVQRightTrimmed(Text));
        RefreshClassName();
        Changed();
    });
}

// ---- Clause --------------------------------------------------------------------------------------

TYFRM_SVQ_Clausel::TYFRM_SVQ_Clausel(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    // The object is fetched afresh on each use. The handlers below outlive any single object, so a
    // pointer taken in the constructor would be null or outdated by the time they run.
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Clausel>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetClauselName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(2051)), EDName);
    CBField = SVQNamed(new QComboBox(this), "CBField");
    // The bracketed part of an entry is the field's name, a text, so SVQEntryNumber cannot be
    // used: "Colour [COLOR]" stores "COLOR". Index is -1 when the list is cleared or nothing is
    // selected, and that must not overwrite the stored field.
    connect(CBField, &QComboBox::currentIndexChanged, this, [this, item](int Index) {
        if (InSetup() || Index < 0 || !item()) return;
        const QString text = CBField->itemText(Index);
        const qsizetype open = text.lastIndexOf(QLatin1Char('['));
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        if (open < 0 || close < open) return;
        item()->SetClauselField(text.mid(open + 1, close - open - 1));
        Changed();
    });
    form->addRow(SVQCaption(this, "LBField", GetResString(4094)), CBField);
    layout->addLayout(form);
    PN2 = SVQCaption(this, "PN2", GetResString(4086) + QLatin1Char(' ') + GetResString(4096));
    layout->addWidget(PN2);
    auto* codes = new QHBoxLayout;
    EDCodes = SVQNamed(new QPlainTextEdit(this), "EDCodes");
    EDCodes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EDCodes->setMaximumHeight(70);
    // The codes stand in a multi-line editor that handles its keys itself. The filter sees F2 and
    // F3 first and opens the dictionary; the handling is in eventFilter below.
    EDCodes->installEventFilter(this);
    connect(EDCodes, &QPlainTextEdit::textChanged, this, [this, item] {
        if (InSetup() || !item()) return;
        // The object gets the trimmed text while the box keeps what was typed, so the cursor does
        // not jump during typing.
        item()->ClauselDef()->SetSingleDef(EDCodes->toPlainText().trimmed());
        Changed();
    });
    codes->addWidget(EDCodes, 1);
    auto* buttons = new QVBoxLayout;
    Bt_Dict = SVQButton(this, "Bt_Dict", QStyle::SP_FileDialogContentsView, 1747);
    Bt_DictWild = SVQButton(this, "Bt_DictWild", QStyle::SP_FileDialogListView, 5932);
    connect(Bt_Dict, &QToolButton::clicked, this, [this] { DictionaryClick(); });
    connect(Bt_DictWild, &QToolButton::clicked, this, [this] { DictionaryWildClick(); });
    buttons->addWidget(Bt_Dict);
    buttons->addWidget(Bt_DictWild);
    buttons->addStretch(1);
    codes->addLayout(buttons);
    layout->addLayout(codes);
    PN4 = SVQCaption(this, "PN4", GetResString(4087));
    layout->addWidget(PN4);
    EDQuant = SVQNamed(new QLineEdit(this), "EDQuant");
    connect(EDQuant, &QLineEdit::textChanged, this, [this, item](const QString& Text) {
        if (InSetup() || !item()) return;
        item()->ClauselDef()->SetSingleQuant(Text.trimmed());
        Changed();
    });
    layout->addWidget(EDQuant);
    PN6 = SVQCaption(this, "PN6", GetResString(4095));
    layout->addWidget(PN6);
    EDFZ = SVQNamed(new QLineEdit(this), "EDFZ");
    connect(EDFZ, &QLineEdit::textChanged, this, [this, item](const QString& Text) {
        if (InSetup() || !item()) return;
        item()->ClauselDef()->SetSingleFZ(Text.trimmed());
        Changed();
    });
    layout->addWidget(EDFZ);
    layout->addStretch(1);
    resize(450, 420);
}

void TYFRM_SVQ_Clausel::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_SVQ_Clausel>(GetPropertyClassObject());
    if (!c) return;
    const TYClass_SVQ_LayerQuery* query = Query();
    EDName->setText(c->ClauselName());
    EDCodes->setPlainText(c->ClauselDef()->SingleDef());
    EDQuant->setText(c->ClauselDef()->SingleQuant());
    EDFZ->setText(c->ClauselDef()->SingleFZ());
    QStringList fields;
    // The field names depend on the query's layer table. Without definitions or a query the list
    // stays empty and the box shows no selection.
    if (const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions(); defs && query)
        defs->SetupSVQClauselFieldNames(query->LayerTabDesc(), fields);
    CBField->clear();
    CBField->addItems(fields);
    // A field no longer listed leaves the list without selection; the stored
    // name stays until another entry is chosen.
    CBField->setCurrentIndex(-1);
    // The opening bracket is part of the comparison, so the whole name has to match: "[TYPE]" does
    // not find an entry that ends in "[SUBTYPE]".
    const QString bracketed = QLatin1Char('[') + c->ClauselField() + QLatin1Char(']');
    for (int i = 0; i < CBField->count(); ++i)
        if (CBField->itemText(i).endsWith(bracketed)) {
            CBField->setCurrentIndex(i);
            break;
        }
    // For a code tree the quantifier and certainty boxes are only hidden. They were filled above,
    // and what is stored for them stays in the object.
    const bool codeTree = SVQIsCodeTreeQuery(query);
    for (QWidget* w : {static_cast<QWidget*>(PN4), static_cast<QWidget*>(EDQuant), static_cast<QWidget*>(PN6),
                       static_cast<QWidget*>(EDFZ)})
        w->setVisible(!codeTree);
    // The second half of the caption changes with the kind of query. It is set on each fill
    // because the frame may have shown a clause of the other kind before.
    PN2->setText(GetResString(4086) + QLatin1Char(' ') + GetResString(codeTree ? 9113 : 4096));
}

void TYFRM_SVQ_Clausel::DictionaryClick()
{
    if (InSetup()) return;
    const auto* c = QuarvoCast<TYClass_SVQ_Clausel>(GetPropertyClassObject());
    if (!c) return;
    // The code search appends to a line; the memo takes the result back.
    QLineEdit line(EDCodes->toPlainText());
    // The helper works on a QLineEdit, so the memo's text takes a detour through a temporary one.
    // It lives on the stack, which means the code search has to be finished when the hook returns
    // and must not keep the pointer.
    SVQDictionaryHelp(Query(), c, &line, false);
    // The text is written back only when the search changed it. setPlainText fires textChanged,
    // whose handler stores the codes and reports a change, so a cancelled search would otherwise
    // count as an edit.
    if (line.text() != EDCodes->toPlainText()) EDCodes->setPlainText(line.text());
}

void TYFRM_SVQ_Clausel::DictionaryWildClick()
{
    if (InSetup()) return;
    const auto* c = QuarvoCast<TYClass_SVQ_Clausel>(GetPropertyClassObject());
    if (!c) return;
    // The line only carries the text to the wildcard dialog, and nothing is copied back into the
    // memo.
    QLineEdit line(EDCodes->toPlainText());
    SVQDictionaryHelp(Query(), c, &line, true);
}

bool TYFRM_SVQ_Clausel::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true swallows the key, so the editor does not handle it as well. Other keys and
    // other events go on to the base class.
    if (Watched == EDCodes && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_F2) {
            DictionaryClick();
            return true;
        }
        if (key == Qt::Key_F3) {
            DictionaryWildClick();
            return true;
        }
    }
    return TYFRM_SVQBase::eventFilter(Watched, Event);
}

// ---- Search position -----------------------------------------------------------------------------

namespace {

// A code tree: the root box, two attribute boxes below it, and the navy
// outline of the searched area.
class TSVQTreePosDiagram : public QWidget {
public:
    // The widget keeps no state of its own and asks the frame for the marked area on each paint.
    // The frame is also its Qt parent and deletes it, so the pointer stays valid for the widget's
    // lifetime.
    explicit TSVQTreePosDiagram(QWidget* Parent, const TYFRM_SVQ_ClauselTreePos* Frame)
        : QWidget(Parent), FFrame(Frame)
    {
        setMinimumSize(300, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QRect root(20, 15, 150, 30);
        const QRect attr1(60, 65, 150, 26);
        const QRect attr2(60, 100, 150, 26);
        p.setPen(Qt::black);
        for (const auto& [box, text] : {std::pair{root, GetResString(4041)},
                                        {attr1, GetResString(4044)},
                                        {attr2, GetResString(4044)}}) {
            p.drawRect(box);
            p.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        }
        // The stem runs down at x 40, inside the root box that starts at 20, and a branch leads
        // from it to the left edge at 60 of each attribute box. This gives the look of an indented
        // tree.
        p.drawLine(40, root.bottom(), 40, attr2.center().y());
        p.drawLine(40, attr1.center().y(), attr1.left(), attr1.center().y());
        p.drawLine(40, attr2.center().y(), attr2.left(), attr2.center().y());
        QPen navy(QColor(0, 0, 128), 2);
        p.setPen(navy);
        p.setBrush(Qt::NoBrush);
        const int area = FFrame->MarkedArea();
        // Area 1 frames the root, 2 both attribute boxes and anything else the whole tree. The
        // largest outline runs from 12 to 217 across and from 7 to 133 down, which fits into the
        // minimum size of 300 by 150; larger boxes need a larger minimum.
        const QRect marked = area == 1   ? root.adjusted(-4, -4, 4, 4)
                             : area == 2 ? attr1.united(attr2).adjusted(-4, -4, 4, 4)
                                         : root.united(attr2).adjusted(-8, -8, 8, 8);
        p.drawRect(marked);
    }

private:
    const TYFRM_SVQ_ClauselTreePos* FFrame;
};

}  // namespace

TYFRM_SVQ_ClauselTreePos::TYFRM_SVQ_ClauselTreePos(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SVQCaption(this, "LBC", GetResString(4097)));
    // The index of a button is the value stored for it, cast to TSVQ_CodePosTree, and also the
    // area the diagram marks. The texts therefore have to stay in the order of that type.
    const quint32 texts[] = {4098, 4099, 4100};
    for (int i = 0; i < 3; ++i) {
        RB[i] = SVQNamed(new QRadioButton(GetResString(texts[i]), this), "");
        RB[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        layout->addWidget(RB[i]);
        connect(RB[i], &QRadioButton::toggled, this, [this, i](bool On) {
            // The repaint comes before the setup check, because the outline also has to follow a
            // choice made by FillEdits. Diagram is created after this loop, which works because no
            // button is checked before the constructor ends.
            if (On) Diagram->update();
            // One click fires toggled twice, for the button that goes off and for the one that
            // goes on. Only the latter stores, so there is one change per click.
            if (InSetup() || !On) return;
            if (auto* t = QuarvoCast<TYClass_SVQ_ClauselTreePos>(GetPropertyClassObject())) {
                t->SetClauselTreePosition(TSVQ_CodePosTree(i));
                Changed();
            }
        });
    }
    Diagram = new TSVQTreePosDiagram(this, this);
    Diagram->setObjectName(QStringLiteral("Diagram"));
    layout->addWidget(Diagram);
    layout->addStretch(1);
    resize(450, 300);
}

int TYFRM_SVQ_ClauselTreePos::MarkedArea() const
{
    // With no button checked the answer is 0, and the diagram outlines the whole tree.
    for (int i = 0; i < 3; ++i)
        if (RB[i] && RB[i]->isChecked()) return i;
    return 0;
}

void TYFRM_SVQ_ClauselTreePos::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_SVQ_ClauselTreePos>(GetPropertyClassObject());
    if (!t) return;
    const int position = int(t->ClauselTreePosition());
    // A stored value outside 0 to 2 has no button, so the buttons are left as they are instead of
    // being indexed out of range.
    if (position >= 0 && position < 3) RB[position]->setChecked(true);
    Diagram->update();
}

// ---- Transitions and attributes -------------------------------------------------------------------

TYFRM_SVQ_ClauselRules::TYFRM_SVQ_ClauselRules(QWidget* Parent, bool Transitions)
    : TYFRM_SVQBase(Parent), FTransitions(Transitions)
{
    // The shared body of the transition and the attribute frame. The two derived classes say
    // through virtual methods which object holds the rule, the two code sets and the choice
    // between them. This constructor calls those methods only from inside its handlers, since the
    // derived part does not exist yet while it runs.
    SetAutoClassValid(true);
    auto* layout = new QVBoxLayout(this);
    LBC = SVQCaption(this, "LBC", GetResString(Transitions ? 4101 : 4108));
    layout->addWidget(LBC);
    const quint32 transitionTexts[] = {4098, 4103, 4104, 4112};
    const quint32 attributeTexts[] = {4098, 4110, 4111, 4113};
    // Radio buttons with the same parent exclude each other by default. The four rules and the two
    // buttons further down share this frame as parent, so each set needs a group of its own;
    // without the groups, choosing a rule would clear the other choice.
    auto* rules = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        RB[i] = new QRadioButton(GetResString(Transitions ? transitionTexts[i] : attributeTexts[i]), this);
        RB[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        rules->addButton(RB[i]);
        layout->addWidget(RB[i]);
        connect(RB[i], &QRadioButton::toggled, this, [this, i](bool On) {
            if (InSetup() || !On || !GetPropertyClassObject()) return;
            // The rule is stored before the status is updated, because SetControlStatus and
            // CodesEnabled read it from the object and not from the buttons.
            SetRule(i);
            SetControlStatus();
            Changed();
        });
    }
    if (Transitions) {
        auto* row = new QHBoxLayout;
        // These controls exist only in the transition frame. Code that touches them has to ask
        // FTransitions first, as FillEdits and SetControlStatus do.
        CBAlTrans = SVQNamed(new QCheckBox(GetResString(4105), this), "CBAlTrans");
        LBUO = SVQCaption(this, "LBUO", GetResString(4121));
        CBAlSeq = SVQNamed(new QCheckBox(GetResString(4106), this), "CBAlSeq");
        row->addSpacing(20);
        row->addWidget(CBAlTrans);
        row->addWidget(LBUO);
        row->addWidget(CBAlSeq);
        row->addStretch(1);
        layout->addLayout(row);
        for (QCheckBox* box : {CBAlTrans, CBAlSeq})
            connect(box, &QCheckBox::toggled, this, [this, box](bool On) {
                if (InSetup()) return;
                auto* t = QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject());
                if (!t) return;
                if (box == CBAlTrans)
                    t->SetAllowTransition(On);
                else
                    t->SetAllowSequence(On);
                SetControlStatus();
                Changed();
            });
    }
    auto* grid = new QGridLayout;
    auto* must = SVQCaption(this, "S_P3_LB3", GetResString(4102));
    grid->addWidget(must, 0, 0, 1, 5);
    // FCodeWidgets gathers the captions, boxes and buttons that SetControlStatus enables or greys
    // out together. A new control that belongs to the code sets has to be added to it.
    FCodeWidgets << must;
    // The definition is passed as a function that calls MustDef when an edit arrives. A direct
    // call here would happen before the derived class is constructed and before the frame has an
    // object.
    Must = MakeSearchEdits(this, 1, "ED1", "Bt_Dict1", "Bt_DictWild1", "ED2", "ED3",
                           [this] { return MustDef(); });
    grid->addWidget(Must.Codes, 1, 0);
    grid->addWidget(Must.Dict, 1, 1);
    grid->addWidget(Must.DictWild, 1, 2);
    grid->addWidget(Must.Quant, 1, 3);
    grid->addWidget(Must.FZ, 1, 4);
    auto* confine = SVQCaption(this, "S_P3_LB4", GetResString(Transitions ? 4107 : 4119));
    grid->addWidget(confine, 2, 0, 1, 5);
    FCodeWidgets << confine;
    S_P3_P4RB1 = SVQNamed(new QRadioButton(GetResString(4116), this), "S_P3_P4RB1");
    S_P3_P4RB2 = SVQNamed(new QRadioButton(GetResString(4117), this), "S_P3_P4RB2");
    auto* oe = new QButtonGroup(this);
    oe->addButton(S_P3_P4RB1);
    oe->addButton(S_P3_P4RB2);
    grid->addWidget(S_P3_P4RB1, 3, 0, 1, 5);
    grid->addWidget(S_P3_P4RB2, 4, 0, 1, 5);
    FCodeWidgets << S_P3_P4RB1 << S_P3_P4RB2;
    for (QRadioButton* b : {S_P3_P4RB1, S_P3_P4RB2})
        connect(b, &QRadioButton::toggled, this, [this, b](bool On) {
            if (InSetup() || !On || !GetPropertyClassObject()) return;
            // The handler runs only for the button that goes on, so which of the two it is decides
            // the value: the first stands for qcp_only, the second for qcp_excl.
            SetOnlyExclValue(b == S_P3_P4RB1 ? qcp_only : qcp_excl);
            Changed();
        });
    OnlyExcl = MakeSearchEdits(this, 5, "ED4", "Bt_Dict2", "Bt_DictWild2", "ED5", "ED6",
                               [this] { return OnlyExclDef(); });
    grid->addWidget(OnlyExcl.Codes, 5, 0);
    grid->addWidget(OnlyExcl.Dict, 5, 1);
    grid->addWidget(OnlyExcl.DictWild, 5, 2);
    grid->addWidget(OnlyExcl.Quant, 5, 3);
    grid->addWidget(OnlyExcl.FZ, 5, 4);
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    resize(450, 380);
}

TSVQSearchEdits TYFRM_SVQ_ClauselRules::MakeSearchEdits(QWidget* Parent, int Row, const char* Codes,
                                                        const char* Dict, const char* Wild, const char* Quant,
                                                        const char* FZ,
                                                        std::function<TYClass_SVQ_SearchDef*()> Def)
{
    Q_UNUSED(Row);
    TSVQSearchEdits e;
    e.Codes = SVQNamed(new QLineEdit(Parent), Codes);
    e.Dict = SVQButton(Parent, Dict, QStyle::SP_FileDialogContentsView, 1747);
    e.DictWild = SVQButton(Parent, Wild, QStyle::SP_FileDialogListView, 5932);
    e.Quant = SVQNamed(new QLineEdit(Parent), Quant);
    e.Quant->setPlaceholderText(QStringLiteral("(1,2...)"));
    e.Quant->setMaximumWidth(70);
    e.FZ = SVQNamed(new QLineEdit(Parent), FZ);
    e.FZ->setPlaceholderText(QStringLiteral("(!,?)"));
    e.FZ->setMaximumWidth(50);
    FCodeWidgets << e.Codes << e.Dict << e.DictWild << e.Quant << e.FZ;
    // One helper connects the three boxes of a code set; Property tells which part the text goes
    // to, 1 for the codes, 2 for the quantifiers and 3 for the certainty marks. Without an object
    // Def gives null and the text is not stored.
    const auto store = [this, Def](QLineEdit* Edit, int Property) {
        connect(Edit, &QLineEdit::textChanged, this, [this, Def, Property](const QString& Text) {
            if (InSetup()) return;
            TYClass_SVQ_SearchDef* d = Def();
            if (!d) return;
            if (Property == 1)
                d->SetSingleDef(Text.trimmed());
            else if (Property == 2)
                d->SetSingleQuant(Text.trimmed());
            else
                d->SetSingleFZ(Text.trimmed());
            Changed();
        });
    };
    store(e.Codes, 1);
    store(e.Quant, 2);
    store(e.FZ, 3);
    QLineEdit* codes = e.Codes;
    const auto help = [this, codes](bool Wildcards) {
        if (InSetup()) return;
        // The frame edits a part of a clause, but the dictionary depends on the field chosen in
        // the clause itself, so the clause is looked up among the ancestors. The search is by the
        // clause's own class, which is what the static_cast relies on.
        const auto* clause = static_cast<const TYClass_SVQ_Clausel*>(
            GetPropertyClassObject() ? GetPropertyClassObject()->GetParentClass(TYClass_SVQ_Clausel::QClass)
                                     : nullptr);
        if (!clause) return;
        SVQDictionaryHelp(Query(), clause, codes, Wildcards);
    };
    connect(e.Dict, &QToolButton::clicked, this, [help] { help(false); });
    connect(e.DictWild, &QToolButton::clicked, this, [help] { help(true); });
    // F2 and F3 in the codes box.
    auto* f2 = new QAction(e.Codes);
    f2->setShortcut(Qt::Key_F2);
    // The frame holds two code boxes that both use F2 and F3. With the default window-wide context
    // Qt would find the key ambiguous and trigger neither action; limited to the widget, it goes
    // to the box with the focus.
    f2->setShortcutContext(Qt::WidgetShortcut);
    connect(f2, &QAction::triggered, this, [help] { help(false); });
    auto* f3 = new QAction(e.Codes);
    f3->setShortcut(Qt::Key_F3);
    f3->setShortcutContext(Qt::WidgetShortcut);
    connect(f3, &QAction::triggered, this, [help] { help(true); });
    // Being its parent only makes the box own the action. The shortcut works once the action is
    // also added to the widget.
    e.Codes->addAction(f2);
    e.Codes->addAction(f3);
    return e;
}

void TYFRM_SVQ_ClauselRules::FillEdits()
{
    if (!GetPropertyClassObject()) return;
    const int rule = Rule();
    if (rule >= 0 && rule < 4) RB[rule]->setChecked(true);
    if (FTransitions) {
        // FTransitions is true only for the frame that edits a transition, so the cast is expected
        // to succeed here and its result is used unchecked.
        const auto* t = QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject());
        CBAlTrans->setChecked(t->AllowTransition());
        CBAlSeq->setChecked(t->AllowSequence());
    }
    (OnlyExclValue() == qcp_excl ? S_P3_P4RB2 : S_P3_P4RB1)->setChecked(true);
    // Both code sets are filled in the same way. A definition that is null empties its boxes, so
    // no text of the previous object stays visible.
    for (const auto& [edits, def] : {std::pair{&Must, MustDef()}, {&OnlyExcl, OnlyExclDef()}}) {
        edits->Codes->setText(def ? def->SingleDef() : QString());
        edits->Quant->setText(def ? def->SingleQuant() : QString());
        edits->FZ->setText(def ? def->SingleFZ() : QString());
    }
    // Code trees have neither quantifiers nor certainty marks, so these boxes are hidden in both
    // rows. The code boxes and the dictionary buttons stay.
    const bool codeTree = SVQIsCodeTreeQuery(Query());
    for (QWidget* w : {Must.Quant, Must.FZ, OnlyExcl.Quant, OnlyExcl.FZ})
        w->setVisible(!codeTree);
    // The handlers were silent during the fill, so the enabled states have to be brought into line
    // with the new object here.
    SetControlStatus();
}

void TYFRM_SVQ_ClauselRules::SetControlStatus()
{
    if (!GetPropertyClassObject()) return;
    const bool enabled = ShowEnabled();
    if (FTransitions) {
        // There are two steps. The rules "can" and "must" open the two check boxes, and
        // CodesEnabled then decides about the code sets. With "must" and neither box ticked, the
        // boxes can be used but the codes stay grey.
        const bool rule = Rule() == qcpm_can || Rule() == qcpm_must;
        for (QWidget* w :
             {static_cast<QWidget*>(CBAlTrans), static_cast<QWidget*>(CBAlSeq), static_cast<QWidget*>(LBUO)})
            w->setEnabled(enabled && rule);
    }
    const bool codes = enabled && CodesEnabled();
    for (QWidget* w : FCodeWidgets)
        w->setEnabled(codes);
}

TYFRM_SVQ_ClauselTransition::TYFRM_SVQ_ClauselTransition(QWidget* Parent)
    : TYFRM_SVQ_ClauselRules(Parent, true)
{
}

int TYFRM_SVQ_ClauselTransition::Rule() const
{
    // Uses the object without a check: FillEdits, SetControlStatus and the button handlers of the
    // base return early when there is none. The same holds for SetRule, CodesEnabled,
    // OnlyExclValue and SetOnlyExclValue.
    return int(QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject())->ClauselTransition());
}

void TYFRM_SVQ_ClauselTransition::SetRule(int Value)
{
    QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject())
        ->SetClauselTransition(TSVQ_CodePosMain(Value));
}

bool TYFRM_SVQ_ClauselTransition::CodesEnabled() const
{
    const auto* t = QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject());
    const bool rule = t->ClauselTransition() == qcpm_can || t->ClauselTransition() == qcpm_must;
    // Codes describe what a transition or a sequence may contain, so they need a rule that admits
    // one and at least one of the two kinds allowed.
    return rule && (t->AllowTransition() || t->AllowSequence());
}

TYClass_SVQ_SearchDef* TYFRM_SVQ_ClauselTransition::MustDef() const
{
    // Here the object is checked, because the text handlers in MakeSearchEdits call this without
    // having looked for one.
    auto* t = QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject());
    return t ? t->ClauselMainMust() : nullptr;
}

TYClass_SVQ_SearchDef* TYFRM_SVQ_ClauselTransition::OnlyExclDef() const
{
    auto* t = QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject());
    return t ? t->ClauselMainOEDef() : nullptr;
}

int TYFRM_SVQ_ClauselTransition::OnlyExclValue() const
{
    return int(QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject())->ClauselMainOE());
}

void TYFRM_SVQ_ClauselTransition::SetOnlyExclValue(int Value)
{
    QuarvoCast<TYClass_SVQ_ClauselTransition>(GetPropertyClassObject())
        ->SetClauselMainOE(TSVQ_CodePosOnlyExcl(Value));
}

// Passing false picks the attribute texts and leaves out the two check boxes, so the code sets
// depend on the rule alone in this frame.
TYFRM_SVQ_ClauselAttributes::TYFRM_SVQ_ClauselAttributes(QWidget* Parent)
    : TYFRM_SVQ_ClauselRules(Parent, false)
{
}

int TYFRM_SVQ_ClauselAttributes::Rule() const
{
    return int(QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject())->ClauselAttributes());
}

void TYFRM_SVQ_ClauselAttributes::SetRule(int Value)
{
    // The base class works with plain numbers because the two frames store different types. Button
    // 0 to 3 becomes a TSVQ_CodePosAttr here and a TSVQ_CodePosMain in the transition frame, so
    // both types have to match the button order.
    QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject())
        ->SetClauselAttributes(TSVQ_CodePosAttr(Value));
}

bool TYFRM_SVQ_ClauselAttributes::CodesEnabled() const
{
    const TSVQ_CodePosAttr rule =
        QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject())->ClauselAttributes();
    // "Can" and "must" are enough here, without the further condition that the transition frame
    // adds.
    return rule == qcpa_can || rule == qcpa_must;
}

TYClass_SVQ_SearchDef* TYFRM_SVQ_ClauselAttributes::MustDef() const
{
    auto* a = QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject());
    return a ? a->ClauselAttrMust() : nullptr;
}

TYClass_SVQ_SearchDef* TYFRM_SVQ_ClauselAttributes::OnlyExclDef() const
{
    auto* a = QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject());
    return a ? a->ClauselAttrOEDef() : nullptr;
}

int TYFRM_SVQ_ClauselAttributes::OnlyExclValue() const
{
    return int(QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject())->ClauselAttrOE());
}

void TYFRM_SVQ_ClauselAttributes::SetOnlyExclValue(int Value)
{
    QuarvoCast<TYClass_SVQ_ClauselAttributes>(GetPropertyClassObject())
        ->SetClauselAttrOE(TSVQ_CodePosOnlyExcl(Value));
}

// ---- Layer classification ------------------------------------------------------------------------

namespace {

// Copies the nodes depth first. Parent is null only at the top level, where the items go into View
// itself; below that each item hangs on its parent. A null list ends the recursion, and an entry
// that is no tree node is left out together with whatever is below it.
void SVQCopyTreeNodes(const TYClass_QuarvoTreeNodes* Nodes, QTreeWidgetItem* Parent, QTreeWidget* View)
{
    for (int i = 0; Nodes && i < Nodes->Count(); ++i) {
        const auto* node = QuarvoCast<TYClass_QuarvoTreeNode>(Nodes->AtQuarvo(i));
        if (!node) continue;
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(View);
        item->setText(0, node->Text());
        SVQCopyTreeNodes(node->GetItems(), item, View);
    }
}

}  // namespace

TYFRM_SVQ_Layer::TYFRM_SVQ_Layer(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Layer>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetLayerName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    auto* head = new QHBoxLayout;
    head->addWidget(SVQCaption(this, "LBCond", GetResString(4088)), 1);
    Bt_Check = SVQButton(this, "Bt_Check", QStyle::SP_DialogApplyButton, 1635);
    connect(Bt_Check, &QToolButton::clicked, this, [this] { CheckClick(); });
    head->addWidget(Bt_Check);
    layout->addLayout(head);
    EDCond = SVQNamed(new QPlainTextEdit(this), "EDCond");
    EDCond->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EDCond->setMaximumHeight(80);
    // The condition is stored on each keystroke, even while it is incomplete. It is checked only
    // by CheckClick and FrameIsValid.
    connect(EDCond, &QPlainTextEdit::textChanged, this, [this, item] {
        if (InSetup() || !item()) return;
        item()->SetLayerDef(EDCond->toPlainText().trimmed());
        Changed();
    });
    layout->addWidget(EDCond);
    ClLV = MakeItemList("ClLV", GetResString(4085));
    layout->addWidget(ClLV);
    layout->addWidget(SVQCaption(this, "LBFields", GetResString(1947)));
    TVView = SVQNamed(new QTreeWidget(this), "TVView");
    TVView->setHeaderHidden(true);
    TVView->setMinimumHeight(120);
    // The signal's own item is not used: a double click has already made that item the current
    // one, which InsertSelectedParameter reads.
    connect(TVView, &QTreeWidget::itemDoubleClicked, this, [this] { InsertSelectedParameter(); });
    layout->addWidget(TVView, 1);
    resize(450, 460);
}

void TYFRM_SVQ_Layer::FillEdits()
{
    const auto* l = QuarvoCast<TYClass_SVQ_Layer>(GetPropertyClassObject());
    if (!l) return;
    EDName->setText(l->LayerName());
    EDCond->setPlainText(l->LayerDef());
    const TYClass_SVQ_LayerQuery* query = Query();
    FillItemList(ClLV, SVQClauses(query));
    TVView->clear();
    if (query) {
        // The query fills a tree of the program's own kind, not a Qt widget. It serves as a
        // carrier only: its texts are copied into TVView and it is dropped at the end of the
        // block.
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        query->FillFieldTreeView(tree.get());
        SVQCopyTreeNodes(tree->GetItems(), nullptr, TVView);
    }
}

void TYFRM_SVQ_Layer::InsertSelectedParameter()
{
    const QTreeWidgetItem* item = TVView->currentItem();
    // Only leaves are parameters; an entry with children is a heading and inserts nothing. Nothing
    // is inserted either while the frame is disabled.
    if (!item || item->childCount() > 0 || ShowDisabled()) return;
    const QString text = item->text(0);
    const qsizetype open = text.lastIndexOf(QLatin1Char('['));
    const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close < open) return;
    // The bracketed name goes in between dollar signs at the cursor, or in place of a selection:
    // "Colour [COLOR]" inserts "$COLOR$". This fires textChanged, so the condition is stored like
    // typed text.
    EDCond->insertPlainText(QLatin1Char('$') + text.mid(open + 1, close - open - 1) + QLatin1Char('$'));
}

void TYFRM_SVQ_Layer::CheckClick()
{
    const auto* l = QuarvoCast<TYClass_SVQ_Layer>(GetPropertyClassObject());
    const TYClass_SVQ_LayerQuery* query = Query();
    if (!l || !query) return;
    // The stored condition is checked, not the text of the box. The two differ at most in blanks
    // at the ends, since each edit is stored at once.
    const TSVQConditionCheck check =
        CheckLayerCondition(*query, l->LayerDef(), LayerConditionTranslator(*query));
    if (check.Error == 0)
        ShowMessageDlgRes(1642, 1635, mtInformation);
    else
        ShowMessageDlg(LayerConditionMessage(check), GetResString(1635), mtWarning);
}

bool TYFRM_SVQ_Layer::FrameIsValid(bool ShowErrorMessage)
{
    // The base's own checks come first and end the check when they fail, so the condition's
    // message is not shown on top of theirs.
    if (!TYFRM_SVQBase::FrameIsValid(ShowErrorMessage)) return false;
    const auto* l = QuarvoCast<TYClass_SVQ_Layer>(GetPropertyClassObject());
    const TYClass_SVQ_LayerQuery* query = Query();
    // A condition can only be judged against its query. Without a layer or a query there is
    // nothing to check, and the frame counts as valid.
    if (!l || !query) return true;
    const TSVQConditionCheck check =
        CheckLayerCondition(*query, l->LayerDef(), LayerConditionTranslator(*query));
    // The flag affects only the message; the result is the same for a silent check.
    if (check.Error != 0 && ShowErrorMessage)
        ShowMessageDlg(LayerConditionMessage(check), GetResString(1635), mtWarning);
    return check.Error == 0;
}

// ---- Layer kinds ---------------------------------------------------------------------------------

TYFRM_SVQ_LayerSearch::TYFRM_SVQ_LayerSearch(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_LayerSearch>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SVQCaption(this, "PN1", GetResString(4366)));
    // The buttons in their order against the stored values.
    const struct {
        quint32 Text;
        TSVQ_LayerSearch Value;
    } searches[] = {{4408, qls_egal}, {4369, qls_mainonly}, {4368, qls_subonly}};
    // Three independent choices share this frame as parent: what is searched, the rule for
    // sub-layers, and only or except. Each gets its own group, or all the buttons would exclude
    // one another.
    auto* g1 = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        RBS[i] = new QRadioButton(GetResString(searches[i].Text), this);
        RBS[i]->setObjectName(QStringLiteral("RBS%1").arg(i + 1));
        g1->addButton(RBS[i]);
        layout->addWidget(RBS[i]);
        const TSVQ_LayerSearch value = searches[i].Value;
        connect(RBS[i], &QRadioButton::toggled, this, [this, item, value](bool On) {
            if (InSetup() || !On || !item()) return;
            item()->SetLayerSearch(value);
            SetControlStatus();
            Changed();
        });
    }
    PN3 = SVQCaption(this, "PN3", GetResString(4370));
    layout->addWidget(PN3);
    // Here the button index is the stored TSVQ_LayerSub value, so the texts have to stay in the
    // order of that type.
    const quint32 subs[] = {4371, 4372, 4373, 4374};
    auto* g2 = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        RBSu[i] = new QRadioButton(GetResString(subs[i]), this);
        RBSu[i]->setObjectName(QStringLiteral("RBSu%1").arg(i + 1));
        g2->addButton(RBSu[i]);
        layout->addWidget(RBSu[i]);
        connect(RBSu[i], &QRadioButton::toggled, this, [this, item, i](bool On) {
            if (InSetup() || !On || !item()) return;
            item()->SetLayerSub(TSVQ_LayerSub(i));
            SetControlStatus();
            Changed();
        });
    }
    PN5 = SVQCaption(this, "PN5", GetResString(4367));
    layout->addWidget(PN5);
    // The getter gives null while the frame has no object, and MakeIDEdit's handler then ignores
    // the text.
    EDSu = MakeIDEdit("EDSu", [item] { return item() ? item()->LayerSubMust() : nullptr; });
    layout->addWidget(EDSu.Edit);
    LBSubType = SVQCaption(this, "LBSubType", GetResString(4375));
    layout->addWidget(LBSubType);
    auto* g3 = new QButtonGroup(this);
    RBST1 = SVQNamed(new QRadioButton(GetResString(4376), this), "RBST1");
    RBST2 = SVQNamed(new QRadioButton(GetResString(4377), this), "RBST2");
    for (QRadioButton* b : {RBST1, RBST2}) {
        g3->addButton(b);
        layout->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this, item, b](bool On) {
            if (InSetup() || !On || !item()) return;
            item()->SetLayerSubOE(b == RBST1 ? qsu_only : qsu_excl);
            Changed();
        });
    }
    EDST = MakeIDEdit("EDST", [item] { return item() ? item()->LayerSubOEDef() : nullptr; });
    layout->addWidget(EDST.Edit);
    ClLV = MakeItemList("ClLV", GetResString(4089));
    layout->addWidget(ClLV, 1);
    resize(450, 520);
}

void TYFRM_SVQ_LayerSearch::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_SVQ_LayerSearch>(GetPropertyClassObject());
    if (!s) return;
    // Reverse of the table in the constructor: qls_mainonly is button 1 and qls_subonly button 2.
    // Anything else shows button 0, the one for qls_egal.
    RBS[s->LayerSearch() == qls_mainonly ? 1 : s->LayerSearch() == qls_subonly ? 2 : 0]->setChecked(true);
    const int sub = int(s->LayerSub());
    if (sub >= 0 && sub < 4) RBSu[sub]->setChecked(true);
    (s->LayerSubOE() == qsu_excl ? RBST2 : RBST1)->setChecked(true);
    FillIDEdit(EDSu, s->LayerSubMust());
    FillIDEdit(EDST, s->LayerSubOEDef());
    FillItemList(ClLV, SVQLayers(Query()));
    SetControlStatus();
}

void TYFRM_SVQ_LayerSearch::SetControlStatus()
{
    const auto* s = QuarvoCast<TYClass_SVQ_LayerSearch>(GetPropertyClassObject());
    if (!s) return;
    const bool enabled = ShowEnabled();
    // The conditions are nested. A search for sub-layers only greys out all the rules below;
    // otherwise the four rules are open, and the two ID lists open only for "can" and "must". With
    // qls_subonly the lists stay grey even if "must" is stored.
    const bool subRules = enabled && s->LayerSearch() != qls_subonly;
    PN3->setEnabled(subRules);
    for (QRadioButton* b : RBSu)
        b->setEnabled(subRules);
    const bool restricted = subRules && (s->LayerSub() == qsu_can || s->LayerSub() == qsu_must);
    for (QWidget* w :
         {static_cast<QWidget*>(EDSu.Edit), static_cast<QWidget*>(LBSubType), static_cast<QWidget*>(RBST1),
          static_cast<QWidget*>(RBST2), static_cast<QWidget*>(EDST.Edit), static_cast<QWidget*>(PN5)})
        w->setEnabled(restricted);
}

// ---- Groundwater ---------------------------------------------------------------------------------

TYFRM_SVQ_GroundWater::TYFRM_SVQ_GroundWater(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    auto* layout = new QVBoxLayout(this);
    LBGW = SVQCaption(this, "LBGW", QString());
    layout->addWidget(LBGW);
    layout->addWidget(SVQCaption(this, "PN2", GetResString(4387) + QLatin1Char(' ') + GetResString(4388)));
    for (int i = 0; i < 4; ++i) {
        // The buttons get no text yet, because the wording depends on where the object stands in
        // the query. FillEdits sets it.
        RBS[i] = new QRadioButton(this);
        RBS[i]->setObjectName(QStringLiteral("RBS%1").arg(i + 1));
        layout->addWidget(RBS[i]);
        connect(RBS[i], &QRadioButton::toggled, this, [this, i](bool On) {
            if (InSetup() || !On) return;
            if (auto* g = QuarvoCast<TYClass_SVQ_GroundWater>(GetPropertyClassObject())) {
                // The button index is the stored TSVQ_GrundWasser value, the fourth button, shown
                // only under a packet sequence, being 3.
                g->SetGroundWater(TSVQ_GrundWasser(i));
                Changed();
            }
        });
    }
    layout->addStretch(1);
    resize(450, 230);
}

void TYFRM_SVQ_GroundWater::FillEdits()
{
    const auto* g = QuarvoCast<TYClass_SVQ_GroundWater>(GetPropertyClassObject());
    if (!g) return;
    const bool folge = SVQUnderFolge(g);
    LBGW->setText(folge ? GetResStringColon(4533) : GetResString(4384));
    // Three of the texts are patterns that take this word, so the same buttons speak of a sequence
    // or of a classification.
    const QString what = GetResString(folge ? 4466 : 4534);
    RBS[0]->setText(GetResString(4098));
    RBS[1]->setText(GetResStringFmt(4385, {what}));
    RBS[2]->setText(GetResStringFmt(4386, {what}));
    RBS[3]->setText(GetResStringFmt(4556, {what}));
    RBS[3]->setVisible(folge);
    // A stored fourth option under a classification shows no button.
    for (QRadioButton* b : RBS)
        b->setAutoExclusive(false);
    // In an exclusive set Qt does not let the checked button be switched off, so the exclusion is
    // lifted while all are cleared. It is restored at the end, after the stored one is checked;
    // otherwise several buttons could be on at once.
    for (QRadioButton* b : RBS)
        b->setChecked(false);
    const int value = int(g->GroundWater());
    // isVisibleTo is used because the frame may not be on screen yet, in which case isVisible
    // would be false for each button. It tells whether the button would show together with the
    // frame, which fails for the hidden fourth one.
    if (value >= 0 && value < 4 && RBS[value]->isVisibleTo(this)) RBS[value]->setChecked(true);
    for (QRadioButton* b : RBS)
        b->setAutoExclusive(true);
}

// ---- Result parameters ---------------------------------------------------------------------------

TYFRM_SVQ_ResultParams::TYFRM_SVQ_ResultParams(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_ResultParams>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SVQCaption(this, "PN1", GetResString(4413)));
    EDFormel = SVQNamed(new QLineEdit(this), "EDFormel");
    connect(EDFormel, &QLineEdit::textChanged, this, [this, item](const QString& Text) {
        if (InSetup() || !item()) return;
        item()->SetResultExpression(Text.trimmed());
        Changed();
    });
    layout->addWidget(EDFormel);
    layout->addWidget(SVQCaption(this, "LBP", GetResStringColon(3050)));
    EDParams = SVQNamed(new QPlainTextEdit(this), "EDParams");
    connect(EDParams, &QPlainTextEdit::textChanged, this, [this, item] {
        if (InSetup() || !item()) return;
        // The formula above is trimmed, but the parameters are stored exactly as typed, with
        // blanks and line breaks.
        item()->SetResultParams(EDParams->toPlainText());
        Changed();
    });
    layout->addWidget(EDParams, 1);
    resize(450, 240);
}

void TYFRM_SVQ_ResultParams::FillEdits()
{
    const auto* r = QuarvoCast<TYClass_SVQ_ResultParams>(GetPropertyClassObject());
    if (!r) return;
    EDFormel->setText(r->ResultExpression());
    EDParams->setPlainText(r->ResultParams());
}

// ---- Packet --------------------------------------------------------------------------------------

TYFRM_SVQ_Paket::TYFRM_SVQ_Paket(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Paket>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetPaketName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    layout->addWidget(SVQCaption(this, "PN2", GetResString(4462)));
    // The IDs are typed into this box, while the list below only shows which layers the query has
    // and what their IDs are.
    EDLList = MakeIDEdit("EDLList", [item] { return item() ? item()->LayerList() : nullptr; });
    layout->addWidget(EDLList.Edit);
    ClLV = MakeItemList("ClLV", GetResString(4089));
    layout->addWidget(ClLV, 1);
    resize(450, 320);
}

void TYFRM_SVQ_Paket::FillEdits()
{
    const auto* p = QuarvoCast<TYClass_SVQ_Paket>(GetPropertyClassObject());
    if (!p) return;
    EDName->setText(p->PaketName());
    FillIDEdit(EDLList, p->LayerList());
    FillItemList(ClLV, SVQLayers(Query()));
}

// ---- Thickness -----------------------------------------------------------------------------------

namespace {

QDoubleSpinBox* SVQMetres(QWidget* Parent, const char* Name, double Max)
{
    // The box shows two decimals and 0 to Max, so a stored 12.345 is displayed rounded and a value
    // beyond the range is displayed at its limit. During setup nothing is written back, so the
    // stored value keeps its precision until the box is edited.
    auto* box = SVQNamed(new QDoubleSpinBox(Parent), Name);
    box->setDecimals(2);
    box->setRange(0, Max);
    box->setSingleStep(1);
    return box;
}

}  // namespace

TYFRM_SVQ_PaketThickness::TYFRM_SVQ_PaketThickness(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_PaketThickness>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SVQCaption(this, "PN1", GetResStringColon(4480)));
    auto* g1 = new QButtonGroup(this);
    RB1 = SVQNamed(new QRadioButton(GetResString(4481), this), "RB1");
    RB2 = SVQNamed(new QRadioButton(GetResString(4482), this), "RB2");
    g1->addButton(RB1);
    g1->addButton(RB2);
    layout->addWidget(RB1);
    layout->addWidget(RB2);
    // One connection serves both buttons: they exclude each other, so RB2 changes on each switch,
    // with On true when the thickness is confined and false when RB1 is chosen. Unlike the
    // handlers for larger sets, this one must not skip the false case.
    connect(RB2, &QRadioButton::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        item()->SetLegeMaechtFest(On);
        SetControlStatus();
        Changed();
    });
    auto* row = new QHBoxLayout;
    auto* lb1 = SVQCaption(this, "LB1", GetResString(4483));
    auto* ge = new QLabel(QStringLiteral(">="), this);
    EDMin = SVQMetres(this, "EDMin", 50000);
    auto* lb2 = SVQCaption(this, "LB2", GetResString(3013));
    auto* le = new QLabel(QStringLiteral("<="), this);
    EDMax = SVQMetres(this, "EDMax", 50000);
    for (QWidget* w : {static_cast<QWidget*>(lb1), static_cast<QWidget*>(ge), static_cast<QWidget*>(EDMin),
                       static_cast<QWidget*>(lb2), static_cast<QWidget*>(le), static_cast<QWidget*>(EDMax)})
        row->addWidget(w);
    row->addStretch(1);
    layout->addLayout(row);
    connect(EDMin, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetMinMaecht(V);
        Changed();
    });
    connect(EDMax, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetMaxMaecht(V);
        Changed();
    });
    auto* g2 = new QButtonGroup(this);
    RB3 = SVQNamed(new QRadioButton(GetResString(4490), this), "RB3");
    RB4 = SVQNamed(new QRadioButton(GetResString(4491), this), "RB4");
    g2->addButton(RB3);
    g2->addButton(RB4);
    layout->addWidget(RB3);
    layout->addWidget(RB4);
    // As with RB2, this button alone reports for the pair, false meaning that RB4 was chosen.
    connect(RB3, &QRadioButton::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        item()->SetMaechtIncZw(On);
        Changed();
    });
    // These controls matter only when the thickness is confined, and SetControlStatus switches
    // them together. The unconfined choice greys them out and leaves their values stored.
    FConfined = {lb1, ge, EDMin, lb2, le, EDMax, RB3, RB4};
    layout->addStretch(1);
    resize(450, 230);
}

void TYFRM_SVQ_PaketThickness::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_SVQ_PaketThickness>(GetPropertyClassObject());
    if (!t) return;
    (t->LegeMaechtFest() ? RB2 : RB1)->setChecked(true);
    EDMin->setValue(t->MinMaecht());
    EDMax->setValue(t->MaxMaecht());
    (t->MaechtIncZw() ? RB3 : RB4)->setChecked(true);
    // During setup the handler of RB2 does not reach SetControlStatus, so it is called here, after
    // the buttons show the stored choice that it reads.
    SetControlStatus();
}

void TYFRM_SVQ_PaketThickness::SetControlStatus()
{
    const bool on = ShowEnabled() && RB2->isChecked();
    for (QWidget* w : FConfined)
        w->setEnabled(on);
}

// ---- Generalisation ------------------------------------------------------------------------------

TYFRM_SVQ_PaketGeneral::TYFRM_SVQ_PaketGeneral(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_PaketGeneral>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        SVQCaption(this, "PN1", GetResStringColon(4476) + QLatin1Char(' ') + GetResStringColon(4477)));
    layout->addWidget(SVQCaption(this, "PN3", GetResStringColon(4478)));
    auto* grid = new QGridLayout;
    P_P3_CB1 = SVQNamed(new QCheckBox(this), "P_P3_CB1");
    P_P3_RE1 = SVQMetres(this, "P_P3_RE1", 10000);
    P_P3_CB2 = SVQNamed(new QCheckBox(this), "P_P3_CB2");
    P_P3_RE2 = SVQMetres(this, "P_P3_RE2", 10000);
    P_P3_CB3 = SVQNamed(new QCheckBox(this), "P_P3_CB3");
    P_P3_RE3 = SVQNamed(new QSpinBox(this), "P_P3_RE3");
    // The upper limit also keeps the value within the qint16 to which the handler below converts
    // it.
    P_P3_RE3->setRange(0, 500);
    // One row for each rule: a check box that switches it on, its value, a unit and the explaining
    // text. The third value is a count, hence the empty unit and the whole-number box.
    const struct {
        QCheckBox* Box;
        QWidget* Value;
        const char* Unit;
        quint32 Text;
    } rows[] = {
        {P_P3_CB1, P_P3_RE1, "m", 4479}, {P_P3_CB2, P_P3_RE2, "m", 4470}, {P_P3_CB3, P_P3_RE3, "", 4467}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(rows[r].Box, r, 0);
        grid->addWidget(rows[r].Value, r, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(rows[r].Unit), this), r, 2);
        grid->addWidget(SVQCaption(this, "", GetResString(rows[r].Text)), r, 3);
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    connect(P_P3_CB1, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        // Only the switch is stored. The value next to it stays in the object while the rule is
        // off and is there again when the box is ticked.
        item()->SetUseMaechtEinzel(On);
        SetControlStatus();
        Changed();
    });
    connect(P_P3_CB2, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        item()->SetUseMaechtSumme(On);
        SetControlStatus();
        Changed();
    });
    connect(P_P3_CB3, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        item()->SetUseAnzahlEinzel(On);
        SetControlStatus();
        Changed();
    });
    connect(P_P3_RE1, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetMaechtEinzel(V);
        Changed();
    });
    connect(P_P3_RE2, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetMaechtSumme(V);
        Changed();
    });
    connect(P_P3_RE3, &QSpinBox::valueChanged, this, [this, item](int V) {
        if (InSetup() || !item()) return;
        item()->SetAnzahlEinzel(qint16(V));
        Changed();
    });
    layout->addStretch(1);
    resize(450, 200);
}

void TYFRM_SVQ_PaketGeneral::FillEdits()
{
    const auto* g = QuarvoCast<TYClass_SVQ_PaketGeneral>(GetPropertyClassObject());
    if (!g) return;
    P_P3_CB1->setChecked(g->UseMaechtEinzel());
    P_P3_RE1->setValue(g->MaechtEinzel());
    P_P3_CB2->setChecked(g->UseMaechtSumme());
    P_P3_RE2->setValue(g->MaechtSumme());
    P_P3_CB3->setChecked(g->UseAnzahlEinzel());
    P_P3_RE3->setValue(g->AnzahlEinzel());
    // Comes last because the status is read from the check boxes, and their handlers did nothing
    // during the fill.
    SetControlStatus();
}

void TYFRM_SVQ_PaketGeneral::SetControlStatus()
{
    const bool enabled = ShowEnabled();
    // Each value can be edited only while its own rule is ticked; the three rows do not depend on
    // one another.
    P_P3_RE1->setEnabled(enabled && P_P3_CB1->isChecked());
    P_P3_RE2->setEnabled(enabled && P_P3_CB2->isChecked());
    P_P3_RE3->setEnabled(enabled && P_P3_CB3->isChecked());
}

// ---- Structural levels ---------------------------------------------------------------------------

TYFRM_SVQ_Stockwerk::TYFRM_SVQ_Stockwerk(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    auto* layout = new QVBoxLayout(this);
    PN1 = SVQCaption(this, "PN1", QString());
    layout->addWidget(PN1);
    EDSList = MakeIDEdit("EDSList", [this] {
        auto* s = QuarvoCast<TYClass_SVQ_Stockwerk>(GetPropertyClassObject());
        return s ? s->StockwerkList() : nullptr;
    });
    layout->addWidget(EDSList.Edit);
    layout->addStretch(1);
    resize(450, 180);
}

void TYFRM_SVQ_Stockwerk::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_SVQ_Stockwerk>(GetPropertyClassObject());
    if (!s) return;
    const bool folge = SVQUnderFolge(s);
    // The label holds a heading and two paragraphs, and two line breaks leave an empty line
    // between them.
    const QString blank = QStringLiteral("\n\n");
    // Under a packet sequence the text explains other rules than under a classification. The ID
    // list below is the same in both cases.
    PN1->setText(folge ? GetResStringColon(4553) + blank + GetResString(4554) + blank + GetResString(4555)
                       : GetResStringColon(4485) + blank + GetResString(4519) + blank + GetResString(4486));
    FillIDEdit(EDSList, s->StockwerkList());
}

// ---- Packet sequence -----------------------------------------------------------------------------

TYFRM_SVQ_Folge::TYFRM_SVQ_Folge(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Folge>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetFolgeName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    layout->addWidget(SVQCaption(this, "PN2", GetResString(4502)));
    auto* row = new QHBoxLayout;
    // Not made with MakeItemList, because that list sorts itself. Here the order of the lines is
    // the sequence to be stored, so sorting has to stay off.
    LVFL = SVQNamed(new QTreeWidget(this), "LVFL");
    LVFL->setRootIsDecorated(false);
    LVFL->setColumnCount(2);
    LVFL->setHeaderLabels({GetResString(4458), QStringLiteral("ID")});
    LVFL->setColumnWidth(1, 45);
    row->addWidget(LVFL, 1);
    auto* buttons = new QVBoxLayout;
    F_P2_BTAdd = SVQButton(this, "F_P2_BTAdd", QStyle::SP_ArrowUp, 1436);
    F_P2_BTNull = SVQButton(this, "F_P2_BTNull", QStyle::SP_FileIcon, 4501);
    F_P2_BTDelete = SVQButton(this, "F_P2_BTDelete", QStyle::SP_TrashIcon, 1324);
    buttons->addWidget(F_P2_BTAdd);
    buttons->addWidget(F_P2_BTNull);
    buttons->addWidget(F_P2_BTDelete);
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    layout->addWidget(SVQCaption(this, "LB2", GetResString(4472)));
    ClLV = MakeItemList("ClLV", GetResString(4458));
    layout->addWidget(ClLV, 1);
    connect(F_P2_BTAdd, &QToolButton::clicked, this, [this] {
        if (const QTreeWidgetItem* packet = ClLV->currentItem())
            AddEntry(packet->data(1, Qt::DisplayRole).toInt());
    });
    // ID 0 stands for an entry that is no packet; FillSequence shows it with the text 4501. It
    // needs no selection in the packet list, so its button is always open while the frame is
    // enabled.
    connect(F_P2_BTNull, &QToolButton::clicked, this, [this] { AddEntry(0); });
    connect(F_P2_BTDelete, &QToolButton::clicked, this, [this] { DeleteSelected(); });
    connect(ClLV, &QTreeWidget::currentItemChanged, this, [this] { SetControlStatus(); });
    connect(LVFL, &QTreeWidget::currentItemChanged, this, [this] { SetControlStatus(); });
    resize(450, 420);
}

void TYFRM_SVQ_Folge::FillEdits()
{
    const auto* f = QuarvoCast<TYClass_SVQ_Folge>(GetPropertyClassObject());
    if (!f) return;
    EDName->setText(f->FolgeName());
    FillSequence();
    FillItemList(ClLV, SVQPakete(Query()));
    SetControlStatus();
}

void TYFRM_SVQ_Folge::FillSequence()
{
    const auto* f = QuarvoCast<TYClass_SVQ_Folge>(GetPropertyClassObject());
    LVFL->clear();
    const TYClass_SVQ_LayerQuery* query = Query();
    for (int i = 0; f && i < f->PaketList()->Count(); ++i) {
        const int id = int(f->PaketList()->GetID(i));
        auto* line = new QTreeWidgetItem(LVFL);
        // An ID with no packet in the query is shown with the text 4500 and keeps its line and its
        // ID. It stays in the sequence when other lines are added or removed, until it is deleted.
        const TYClass_SVQ_Paket* packet = query && id != 0 ? query->FindPaket(id) : nullptr;
        line->setText(0, id == 0 ? GetResString(4501) : packet ? packet->PaketName() : GetResString(4500));
        line->setData(1, Qt::DisplayRole, id);
    }
}

void TYFRM_SVQ_Folge::StoreSequence()
{
    auto* f = QuarvoCast<TYClass_SVQ_Folge>(GetPropertyClassObject());
    if (!f) return;
    QList<qint32> ids;
    // The IDs are collected first, since the view is the only place that has the new order; after
    // that the stored list is emptied and filled again. FillSequence then rebuilds the lines,
    // which also gives a newly added one its name.
    for (int i = 0; i < LVFL->topLevelItemCount(); ++i)
        ids << LVFL->topLevelItem(i)->data(1, Qt::DisplayRole).toInt();
    f->PaketList()->FreeAll();
    f->PaketList()->AddIDs(ids);
    FillSequence();
    Changed();
}

bool TYFRM_SVQ_Folge::AddEntry(int ID)
{
    if (ShowDisabled() || !GetPropertyClassObject()) return false;
    const int count = LVFL->topLevelItemCount();
    // The same entry may not follow itself, packet or not, and only the last line is compared.
    // After 3, 0 another 0 is refused with message 4506, while 3 is accepted and gives 3, 0, 3.
    if (count > 0 && LVFL->topLevelItem(count - 1)->data(1, Qt::DisplayRole).toInt() == ID) {
        ShowMessageDlgRes(4506, 1635, mtWarning);
        return false;
    }
    auto* line = new QTreeWidgetItem(LVFL);
    // The line gets only its ID. StoreSequence reads that and replaces the line with one that has
    // a text.
    line->setData(1, Qt::DisplayRole, ID);
    StoreSequence();
    SetControlStatus();
    return true;
}

void TYFRM_SVQ_Folge::DeleteSelected()
{
    if (ShowDisabled()) return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so StoreSequence finds just the
    // lines that are left.
    delete LVFL->currentItem();
    StoreSequence();
    // StoreSequence has rebuilt the list, which leaves no line current, so the delete button goes
    // grey until a line is chosen again.
    SetControlStatus();
}

void TYFRM_SVQ_Folge::SetControlStatus()
{
    const bool enabled = ShowEnabled();
    // Adding needs a choice in the packet list, deleting one in the sequence. Both lists therefore
    // call this whenever their current line changes.
    F_P2_BTAdd->setEnabled(enabled && ClLV->currentItem() != nullptr);
    F_P2_BTDelete->setEnabled(enabled && LVFL->currentItem() != nullptr);
    F_P2_BTNull->setEnabled(enabled);
}

// ---- Depth interval ------------------------------------------------------------------------------

TYFRM_SVQ_FolgeDepth::TYFRM_SVQ_FolgeDepth(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_FolgeDepth>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SVQCaption(this, "PN1", GetResStringColon(4526)));
    auto* g1 = new QButtonGroup(this);
    RB1 = SVQNamed(new QRadioButton(GetResString(4527), this), "RB1");
    RB2 = SVQNamed(new QRadioButton(GetResStringColon(4528), this), "RB2");
    g1->addButton(RB1);
    g1->addButton(RB2);
    layout->addWidget(RB1);
    layout->addWidget(RB2);
    // The two buttons exclude each other, so this one reports both ways: true confines the depth,
    // false means that RB1 was chosen.
    connect(RB2, &QRadioButton::toggled, this, [this, item](bool On) {
        if (InSetup() || !item()) return;
        item()->SetTiefenCheck(On);
        SetControlStatus();
        Changed();
    });
    auto* row = new QHBoxLayout;
    auto* lb1 = SVQCaption(this, "LB1", GetResString(4532));
    auto* ge = new QLabel(QStringLiteral(">="), this);
    EDMin = SVQMetres(this, "EDMin", 50000);
    auto* m1 = new QLabel(QStringLiteral("m"), this);
    auto* lb2 = SVQCaption(this, "LB2", GetResString(3013));
    auto* le = new QLabel(QStringLiteral("<="), this);
    EDMax = SVQMetres(this, "EDMax", 50000);
    auto* m2 = new QLabel(QStringLiteral("m"), this);
    for (QWidget* w : {static_cast<QWidget*>(lb1), static_cast<QWidget*>(ge), static_cast<QWidget*>(EDMin),
                       static_cast<QWidget*>(m1), static_cast<QWidget*>(lb2), static_cast<QWidget*>(le),
                       static_cast<QWidget*>(EDMax), static_cast<QWidget*>(m2)})
        row->addWidget(w);
    row->addStretch(1);
    layout->addLayout(row);
    connect(EDMin, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetTiefeMin(V);
        Changed();
    });
    connect(EDMax, &QDoubleSpinBox::valueChanged, this, [this, item](double V) {
        if (InSetup() || !item()) return;
        item()->SetTiefeMax(V);
        Changed();
    });
    const quint32 texts[] = {4529, 4530, 4531};
    auto* g2 = new QButtonGroup(this);
    // The list starts with the interval's controls, and the loop below adds the three range
    // buttons, so SetControlStatus greys out the whole block when the depth is not confined.
    FConfined = {lb1, ge, EDMin, m1, lb2, le, EDMax, m2};
    for (int i = 0; i < 3; ++i) {
        RBRange[i] = new QRadioButton(GetResString(texts[i]), this);
        // The names go on from RB1 and RB2 above, so index 0 is "RB3" and index 2 is "RB5". The
        // stored TSVQ_FolgenTiefe value is the index itself, not the number in the name.
        RBRange[i]->setObjectName(QStringLiteral("RB%1").arg(i + 3));
        g2->addButton(RBRange[i]);
        layout->addWidget(RBRange[i]);
        FConfined << RBRange[i];
        connect(RBRange[i], &QRadioButton::toggled, this, [this, item, i](bool On) {
            if (InSetup() || !On || !item()) return;
            item()->SetTiefenBereich(TSVQ_FolgenTiefe(i));
            Changed();
        });
    }
    layout->addStretch(1);
    resize(450, 250);
}

void TYFRM_SVQ_FolgeDepth::FillEdits()
{
    const auto* d = QuarvoCast<TYClass_SVQ_FolgeDepth>(GetPropertyClassObject());
    if (!d) return;
    (d->TiefenCheck() ? RB2 : RB1)->setChecked(true);
    EDMin->setValue(d->TiefeMin());
    EDMax->setValue(d->TiefeMax());
    const int range = int(d->TiefenBereich());
    // A stored value outside 0 to 2 has no button, and the selection is then left alone.
    if (range >= 0 && range < 3) RBRange[range]->setChecked(true);
    SetControlStatus();
}

void TYFRM_SVQ_FolgeDepth::SetControlStatus()
{
    const bool on = ShowEnabled() && RB2->isChecked();
    for (QWidget* w : FConfined)
        w->setEnabled(on);
}

// ---- Operation -----------------------------------------------------------------------------------

TYFRM_SVQ_Operation::TYFRM_SVQ_Operation(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Operation>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetOperationName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    // One frame serves three kinds of operation, so the captions and the list heading stay empty
    // here and are set in FillEdits by the kind.
    PN2 = SVQCaption(this, "PN2", QString());
    layout->addWidget(PN2);
    EDLList = MakeIDEdit("EDLList", [item] { return item() ? item()->IDs() : nullptr; });
    layout->addWidget(EDLList.Edit);
    LB2 = SVQCaption(this, "LB2", QString());
    layout->addWidget(LB2);
    ClLV = MakeItemList("ClLV", QString());
    layout->addWidget(ClLV, 1);
    resize(450, 330);
}

void TYFRM_SVQ_Operation::FillEdits()
{
    const auto* o = QuarvoCast<TYClass_SVQ_Operation>(GetPropertyClassObject());
    if (!o) return;
    EDName->setText(o->OperationName());
    FillIDEdit(EDLList, o->IDs());
    const TYClass_SVQ_LayerQuery* query = Query();
    // The kind decides what the typed IDs refer to: packets for glqo_general, sequences for
    // glqo_abfolge and layers otherwise. The IDs are kept in the same list in each case, so the
    // lookup list has to show the right sort of item.
    switch (o->OperationKind()) {
    case glqo_general:
        PN2->setText(GetResString(4471));
        LB2->setText(GetResString(4472));
        ClLV->headerItem()->setText(0, GetResString(4458));
        FillItemList(ClLV, SVQPakete(query));
        break;
    case glqo_abfolge:
        PN2->setText(GetResString(4507));
        LB2->setText(GetResString(4508));
        ClLV->headerItem()->setText(0, GetResString(4466));
        FillItemList(ClLV, SVQFolgen(query));
        break;
    default:
        PN2->setText(GetResString(4398));
        LB2->setText(GetResString(4412));
        ClLV->headerItem()->setText(0, GetResString(4089));
        FillItemList(ClLV, SVQLayers(query));
        break;
    }
}

// ---- Calculation ---------------------------------------------------------------------------------

TYFRM_SVQ_Calculation::TYFRM_SVQ_Calculation(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Calculation>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetCalculationName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    layout->addWidget(SVQCaption(this, "PN2", GetResStringColon(4544)));
    const quint32 bases[] = {4545, 4546, 2153, 4739};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        RB[i] = new QRadioButton(GetResString(bases[i]), this);
        RB[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        group->addButton(RB[i]);
        layout->addWidget(RB[i]);
        connect(RB[i], &QRadioButton::toggled, this, [this, item, i](bool On) {
            if (InSetup() || !On || !item()) return;
            // The basis is stored first because FillForBasis reads it from the object. The refill
            // runs under the guard, or the signals of the two combo boxes would store their
            // passing states.
            item()->SetCalculationBasis(TSVQ_CalcBasis(i));
            InSetupGuard([this] { FillForBasis(); });
            Changed();
        });
    }
    PNOps = SVQNamed(new QWidget(this), "PNOps");
    auto* ops = new QFormLayout(PNOps);
    ops->setContentsMargins(0, 0, 0, 0);
    LB1 = SVQCaption(PNOps, "LB1", GetResStringColon(4563));
    CB1 = SVQNamed(new QComboBox(PNOps), "CB1");
    ops->addRow(LB1, CB1);
    LB2 = SVQCaption(PNOps, "LB2", QString());
    CB2 = SVQNamed(new QComboBox(PNOps), "CB2");
    ops->addRow(LB2, CB2);
    EDExp = SVQNamed(new QLineEdit(PNOps), "EDExp");
    ops->addRow(SVQCaption(PNOps, "LB3", GetResStringColon(4539)), EDExp);
    layout->addWidget(PNOps);
    PN4 = SVQCaption(this, "PN4", GetResString(4558) + GetResString(4559));
    layout->addWidget(PN4);
    PNMultiClass = SVQNamed(new QWidget(this), "PNMultiClass");
    auto* multi = new QVBoxLayout(PNMultiClass);
    multi->setContentsMargins(0, 0, 0, 0);
    multi->addWidget(SVQCaption(PNMultiClass, "LBMultiC", GetResStringColon(4392)));
    EDLList = MakeIDEdit("EDLList", [item] { return item() ? item()->MultiClassification() : nullptr; });
    // MakeIDEdit and MakeItemList create their widgets on the frame. They are moved onto the panel
    // so that they appear and disappear with it.
    EDLList.Edit->setParent(PNMultiClass);
    multi->addWidget(EDLList.Edit);
    ClLV = MakeItemList("ClLV", GetResString(4392));
    ClLV->setParent(PNMultiClass);
    multi->addWidget(ClLV);
    layout->addWidget(PNMultiClass, 1);
    connect(CB1, &QComboBox::currentIndexChanged, this, [this, item](int Index) {
        if (InSetup() || Index < 0 || !item()) return;
        // Another generalisation: the packet chosen before is not kept, even
        // when the new one holds the same packet.
        item()->SetGeneralID(quint16(qMax(0, SVQEntryNumber(CB1->itemText(Index)))));
        item()->SetBasisID(0);
        // With the packet reset to 0, no entry matches and CB2 is left without a choice. The guard
        // keeps the refill from being stored.
        InSetupGuard([this] { FillPackets(); });
        Changed();
    });
    connect(CB2, &QComboBox::currentIndexChanged, this, [this, item](int Index) {
        if (InSetup() || Index < 0 || !item()) return;
        // SVQEntryNumber gives -1 for an entry without a number, and that would turn into 65535 as
        // a quint16. qMax makes it 0, the value the handler above also uses for no choice.
        item()->SetBasisID(quint16(qMax(0, SVQEntryNumber(CB2->itemText(Index)))));
        Changed();
    });
    connect(EDExp, &QLineEdit::textChanged, this, [this, item](const QString& Text) {
        if (InSetup() || !item()) return;
        item()->SetExpression(Text.trimmed());
        Changed();
    });
    resize(450, 480);
}

void TYFRM_SVQ_Calculation::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_SVQ_Calculation>(GetPropertyClassObject());
    if (!c) return;
    EDName->setText(c->CalculationName());
    const int basis = int(c->CalculationBasis());
    if (basis >= 0 && basis < 4) RB[basis]->setChecked(true);
    EDExp->setText(c->Expression());
    FillIDEdit(EDLList, c->MultiClassification());
    // Several classifications can be combined, so the list offers the query's classifications,
    // whose IDs are typed into the box above it.
    FillItemList(ClLV, SVQOperations(Query() ? Query()->Execute()->Classifications() : nullptr));
    // Checking the button did not trigger the refill, since its handler is silent during setup.
    // This call sets up the panels and combo boxes for the stored basis.
    FillForBasis();
}

void TYFRM_SVQ_Calculation::FillPackets()
{
    const auto* c = QuarvoCast<TYClass_SVQ_Calculation>(GetPropertyClassObject());
    const TYClass_SVQ_LayerQuery* query = Query();
    QList<QPair<QString, int>> packets;
    // The generalisation holds the IDs of its packets, and each is looked up in the query. An ID
    // without a packet is left out, and without a known generalisation the box stays empty.
    if (const TYClass_SVQ_Operation* general = query ? query->FindGeneralisation(c->GeneralID()) : nullptr)
        for (int i = 0; i < general->IDs()->Count(); ++i)
            if (const TYClass_SVQ_Paket* p = query->FindPaket(int(general->IDs()->GetID(i))))
                packets << qMakePair(p->PaketName(), int(p->PaketID()));
    SVQFillCombo(CB2, packets, c->BasisID());
}

void TYFRM_SVQ_Calculation::FillForBasis()
{
    const auto* c = QuarvoCast<TYClass_SVQ_Calculation>(GetPropertyClassObject());
    if (!c) return;
    const TYClass_SVQ_LayerQuery* query = Query();
    const TSVQ_CalcBasis basis = c->CalculationBasis();
    // Both boxes are emptied first, because only the packet basis fills the two of them. Otherwise
    // CB1 would still show generalisations after a change to the layer basis.
    CB1->clear();
    CB2->clear();
    // The multiple classification works with a list of IDs, the other bases with the combo boxes
    // and an expression. Exactly one of the two panels is therefore visible.
    const bool multi = basis == qlc_MultiClassification;
    PNOps->setVisible(!multi);
    PN4->setVisible(!multi);
    PNMultiClass->setVisible(multi);
    // Only a packet is chosen in two steps, first the generalisation and then a packet in it. For
    // the other bases CB1 stays visible but grey.
    const bool packet = basis == qlc_paket;
    LB1->setEnabled(packet && ShowEnabled());
    CB1->setEnabled(packet && ShowEnabled());
    switch (basis) {
    case qlc_paket:
        LB2->setText(GetResStringColon(4538));
        // The generalisations have to be in place with their selection shown before the packets
        // follow; FillPackets itself goes by the stored GeneralID and not by the box.
        SVQFillCombo(CB1, SVQOperations(query ? query->Execute()->Generalisations() : nullptr),
                     c->GeneralID());
        FillPackets();
        break;
    case qlc_geothermic:
        LB2->setText(GetResStringColon(2153));
        SVQFillCombo(CB2, SVQGeothermics(query), c->BasisID());
        break;
    case qlc_layer:
        LB2->setText(GetResStringColon(4547));
        SVQFillCombo(CB2, SVQLayers(query), c->BasisID());
        break;
    // The multiple classification ends up here: its panel is already shown, and the emptied combo
    // boxes are hidden.
    default: break;
    }
}

// ---- Geothermal operation ------------------------------------------------------------------------

TYFRM_SVQ_Geothermic::TYFRM_SVQ_Geothermic(QWidget* Parent) : TYFRM_SVQBase(Parent)
{
    SetAutoClassValid(true);
    const auto item = [this] { return QuarvoCast<TYClass_SVQ_Geothermic>(GetPropertyClassObject()); };
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDName = SVQNamed(new QLineEdit(this), "EDName");
    ChangeName(EDName, [item](const QString& Name) { item()->SetGeothermicName(Name); });
    form->addRow(SVQCaption(this, "LBName", GetResStringColon(1087)), EDName);
    layout->addLayout(form);
    layout->addWidget(SVQCaption(this, "PN2", GetResString(2150)));
    CB1 = SVQNamed(new QComboBox(this), "CB1");
    connect(CB1, &QComboBox::currentIndexChanged, this, [this, item](int Index) {
        if (InSetup() || Index < 0 || !item()) return;
        item()->SetBasisID(quint16(qMax(0, SVQEntryNumber(CB1->itemText(Index)))));
        Changed();
    });
    layout->addWidget(CB1);
    // The three memos differ only in name, label and setter. Memo points to the frame's member, so
    // the loop can fill it in, and Property picks the setter: 5 for the expression without water,
    // 6 for the one with water, otherwise the one for unknown water.
    const struct {
        QPlainTextEdit** Memo;
        const char* Name;
        quint32 Label;
        int Property;
    } memos[] = {
        {&MOvWater, "MOvWater", 2151, 5}, {&MUnWater, "MUnWater", 2152, 6}, {&MukWater, "MukWater", 2377, 9}};
    for (const auto& m : memos) {
        layout->addWidget(SVQCaption(this, "", GetResStringColon(m.Label)));
        auto* memo = SVQNamed(new QPlainTextEdit(this), m.Name);
        memo->setMaximumHeight(60);
        *m.Memo = memo;
        layout->addWidget(memo);
        // Copied out of the table because memos is a local of the constructor, while the handler
        // runs long after it has ended.
        const int property = m.Property;
        connect(memo, &QPlainTextEdit::textChanged, this, [this, item, memo, property] {
            if (InSetup() || !item()) return;
            const QString text = memo->toPlainText().trimmed();
            if (property == 5)
                item()->SetExpressionWithoutWater(text);
            else if (property == 6)
                item()->SetExpressionWithWater(text);
            else
                item()->SetExpressionUnknownWater(text);
            Changed();
        });
    }
    layout->addWidget(SVQCaption(this, "PN4", GetResStringFmt(2252, {GetResString(2235)})));
    layout->addStretch(1);
    resize(450, 400);
}

void TYFRM_SVQ_Geothermic::FillEdits()
{
    const auto* g = QuarvoCast<TYClass_SVQ_Geothermic>(GetPropertyClassObject());
    if (!g) return;
    EDName->setText(g->GeothermicName());
    const TYClass_SVQ_LayerQuery* query = Query();
    // The basis decides which operations CB1 offers: classifications for qlc_layer,
    // generalisations otherwise, none without a query. The cast gives the branches of the
    // conditional a common pointer type.
    const TYClass_SVQ_OperationsBase* list =
        !query ? nullptr
        : g->GeothermicBasis() == qlc_layer
            ? static_cast<const TYClass_SVQ_OperationsBase*>(query->Execute()->Classifications())
            : query->Execute()->Generalisations();
    SVQFillCombo(CB1, SVQOperations(list), g->BasisID());
    // The pairing of memo and expression has to match the setters chosen in the constructor. If
    // only one side were changed, an edit would end up in a different expression from the one
    // shown.
    MOvWater->setPlainText(g->ExpressionWithoutWater());
    MUnWater->setPlainText(g->ExpressionWithWater());
    MukWater->setPlainText(g->ExpressionUnknownWater());
}

// ---- Registration --------------------------------------------------------------------------------

std::span<const TQuarvoFrameClass* const> LayerQueryFrameClasses()
{
    // The returned span only points at the array, so the array has to be static to outlive the
    // call. It holds addresses, not copies, and the caller must not expect the order to mean more
    // than the order of the names.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_SVQ_Calculation::QFrameClass,
        &TYFRM_SVQ_Clausel::QFrameClass,
        &TYFRM_SVQ_ClauselAttributes::QFrameClass,
        &TYFRM_SVQ_ClauselTransition::QFrameClass,
        &TYFRM_SVQ_ClauselTreePos::QFrameClass,
        &TYFRM_SVQ_Folge::QFrameClass,
        &TYFRM_SVQ_FolgeDepth::QFrameClass,
        &TYFRM_SVQ_Geothermic::QFrameClass,
        &TYFRM_SVQ_GroundWater::QFrameClass,
        &TYFRM_SVQ_Layer::QFrameClass,
        &TYFRM_SVQ_LayerSearch::QFrameClass,
        &TYFRM_SVQ_Operation::QFrameClass,
        &TYFRM_SVQ_Paket::QFrameClass,
        &TYFRM_SVQ_PaketGeneral::QFrameClass,
        &TYFRM_SVQ_PaketThickness::QFrameClass,
        &TYFRM_SVQ_ResultParams::QFrameClass,
        &TYFRM_SVQ_Stockwerk::QFrameClass,
    };
    return frames;
}
