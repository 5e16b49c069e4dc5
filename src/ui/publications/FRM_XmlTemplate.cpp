/*
 * Property frames that edit an XML export template: its document, nodes, attributes, key lists and
 * transform settings. The helpers of TYFRM_XML_Frame build a control, connect its change signal to
 * a setter of the edited element and queue a fill step in FFill. FillEdits runs that queue to
 * bring the element's values into the controls, and frames with lists or nested frames extend it.
 * In the other direction an edit passes through the setter and, in most frames, Changed, which
 * refreshes the tree and reports the change. InSetup() keeps the two directions apart: handlers
 * store nothing while it is true, so filling belongs inside the setup guard.
 */
#include "ui/publications/FRM_XmlTemplate.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/xmlexport/TYClass_XML_Template.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3CollectionFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

// The same sixteen classes appear in XmlTemplateFrameClasses at the end; a new frame goes into
// both lists.
QUARVO_FRAME_IMPL(TYFRM_XML_Document)
QUARVO_FRAME_IMPL(TYFRM_XML_Node)
QUARVO_FRAME_IMPL(TYFRM_XML_Attribute)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformNode)
QUARVO_FRAME_IMPL(TYFRM_XML_KeyListConfig)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_Simple)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_Table)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_SLQ)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_SingleLayerQuery)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_Macro)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_Coord)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_ColorSEP3)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_GeneseSEP3)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_WKTCoords)
QUARVO_FRAME_IMPL(TYFRM_XML_TransformItem_TreeMatch)

namespace {

// The standard SEP3 object type and the one the Velmark lithology serves.
const QString kSep3Descriptor = QStringLiteral("KELDSEP3");
const QString kVelmarkDescriptor = QStringLiteral("TAMBREL");
// Passed to HasAsParent to find out whether a transform item sits below an attribute, where the
// kinds marked xc_NotAttribute and xc_NotAttributeSep3 are not offered.
constexpr quint16 kXmlAttributeClassID = 673;

// The table of the kinds in the order the list shows them, with the
// condition under which a kind is offered.
enum TXmlTypeCondition : quint8 { xc_Always, xc_NotAttribute, xc_NotAttributeSep3, xc_Velmark, xc_Sep3 };
struct TXmlTypeRow {
    // Number of the resource string, looked up at run time; the displayed text is also what leads
    // back from the chosen line to Type.
    quint32 Caption;
    TTransformItemType Type;
    TXmlTypeCondition Condition;
};
// Read in both directions: FillEdits turns a type into its caption, and the handler of
// CB_TransformType turns the caption back into a type. Captions must therefore differ by more than
// case, and a type may have only one row, or the list would gain a line and its indexes would no
// longer match those of OfferedTypes.
constexpr TXmlTypeRow kXmlTypeRows[] = {
    {1326, Transform_Nothing, xc_Always},
    {5710, Transform_Simple, xc_Always},
    {5729, Transform_Macro, xc_Always},
    {5712, Transform_Table, xc_NotAttribute},
    {8260, Transform_LayerGenerator, xc_NotAttribute},
    {8488, Transform_SubLayer, xc_NotAttribute},
    {5737, Transform_LithoSEP3, xc_NotAttributeSep3},
    {8437, Transform_LithoVelmark, xc_Velmark},
    {5711, Transform_SingleLayerQuery, xc_NotAttribute},
    {8226, Transform_Coord, xc_Always},
    {8487, Transform_ColorSEP3, xc_Sep3},
    {8493, Transform_GeneseSEP3, xc_Sep3},
    {8494, Transform_PiezoGenerator, xc_Always},
    {8495, Transform_Piezo, xc_Always},
    {8501, Transform_WKTCoords, xc_Always},
    {8505, Transform_TreeMatch, xc_Always},
};

// Hands the widget back so that it can be created, named and assigned in one expression.
template <class T>
T* XmlFrameNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Selects the first line whose text in square brackets is the key (none
// when no line has it).
void SelectBracketed(QComboBox* Box, const QString& Key, Qt::CaseSensitivity Case)
{
    // Qt makes the first line current when an empty box is filled. Without this reset an unknown
    // key would leave that line showing as if it were the stored value.
    Box->setCurrentIndex(-1);
    for (int i = 0; i < Box->count(); ++i)
        if (ExtractEnclosed(Box->itemText(i), QLatin1Char('['), QLatin1Char(']')).compare(Key, Case) == 0) {
            Box->setCurrentIndex(i);
            return;
        }
}

// Gets the key out of a list line: "Borehole (SEP3) [KELDSEP3]" yields "KELDSEP3". The handlers
// store this key, not the line the user sees.
QString Bracketed(const QString& Line)
{
    return ExtractEnclosed(Line, QLatin1Char('['), QLatin1Char(']'));
}

}  // namespace

// ---- The common part -----------------------------------------------------------------------

TYFRM_XML_Frame::TYFRM_XML_Frame(QWidget* Parent) : TY3PropertyFrame(Parent), FForm(new QFormLayout(this))
{
    FForm->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    resize(420, 260);
}

// Steps run in the order in which the constructor queued them. Overrides call this first and then
// fill the controls that have no queued step, such as boxes whose lines must be loaded anew.
void TYFRM_XML_Frame::FillEdits()
{
    for (const std::function<void()>& fill : FFill)
        fill();
}

// Shows the sample values registered with Sample() in place of real data. Mode 0 is only passed on
// to the base class and leaves the controls as they are.
void TYFRM_XML_Frame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The guard keeps the handlers from writing the samples into the element that is being edited.
    InSetupGuard([this] {
        for (const auto& [control, text] : FSamples) {
            if (auto* line = qobject_cast<QLineEdit*>(control))
                line->setText(text);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                memo->setPlainText(text);
            else if (auto* box = qobject_cast<QComboBox*>(control)) {
                // The box keeps just the sample line, which Qt selects because it is the first one
                // added. Real lines return with the next FillEdits of the frame.
                box->clear();
                box->addItem(text);
            } else if (auto* radio = qobject_cast<QRadioButton*>(control))
                radio->setChecked(true);
        }
    });
}

// Follows a stored edit, so the tree reads the new value when it refreshes names or children. The
// notification comes last, and ChangeType 0 means that none is sent. Flags is the same word that
// Cleaned reads; the cleaning bits have no effect here.
void TYFRM_XML_Frame::Changed(quint16 ChangeType, unsigned Flags)
{
    if (Flags & xf_RefreshName) RefreshClassName();
    if (Flags & xf_RefreshChildren)
        if (TY_Quarvo* element = GetPropertyClassObject()) element->TreeViewUI_RefreshChildNodes(false);
    if (ChangeType) PropertyChange(ChangeType);
}

// Works on a copy; the control keeps what was typed and only the element gets the cleaned text.
// That lets a user type through a trailing blank: "A " is stored as "A", and "A B" a keystroke
// later is stored whole.
QString TYFRM_XML_Frame::Cleaned(QString Text, unsigned Flags)
{
    // Pairs go before single carriage returns, since no pair would be left to find afterwards.
    // "a\r\nb" becomes "ab" with xf_RemoveCRLF, but "a\nb" with xf_RemoveCR alone.
    if (Flags & xf_RemoveCRLF) Text.remove(QStringLiteral("\r\n"));
    if (Flags & xf_RemoveCR) Text.remove(QLatin1Char('\r'));
    if (Flags & xf_Trim) Text = Text.trimmed();
    return Text;
}

// Adds a labelled one-line edit bound to a getter and setter of C. Get and Set are member
// pointers, so one template serves each element class, and the caller keeps the returned edit for
// samples, validators or enabling.
template <class C>
QLineEdit* TYFRM_XML_Frame::Line(quint32 LabelRes, const char* Name, QString (C::*Get)() const,
                                 void (C::*Set)(const QString&), quint16 ChangeType, unsigned Flags)
{
    auto* edit = XmlFrameNamed(new QLineEdit(this), Name);
    FForm->addRow(GetResStringColon(LabelRes), edit);
    // The element is looked up on each run instead of being captured, because a frame can be given
    // another object after construction. Without an element the edit is emptied.
    FFill.append([this, edit, Get] {
        C* e = Element<C>();
        edit->setText(e ? (e->*Get)() : QString());
    });
    // textChanged also fires for setText, so the InSetup() test is what tells a user's edit from a
    // fill. It fires on each keystroke, which means the element follows the typing without a
    // separate apply step.
    connect(edit, &QLineEdit::textChanged, this, [this, Set, ChangeType, Flags](const QString& Text) {
        C* e = Element<C>();
        if (InSetup() || !e) return;
        (e->*Set)(Cleaned(Text, Flags));
        Changed(ChangeType, Flags);
    });
    return edit;
}

// The counterpart of Line for text of several lines. The signal of QPlainTextEdit carries no text,
// so the handler captures the control and reads it back itself.
template <class C>
QPlainTextEdit* TYFRM_XML_Frame::Memo(quint32 LabelRes, const char* Name, QString (C::*Get)() const,
                                      void (C::*Set)(const QString&), quint16 ChangeType, unsigned Flags)
{
    auto* memo = XmlFrameNamed(new QPlainTextEdit(this), Name);
    memo->setMaximumHeight(90);
    FForm->addRow(GetResStringColon(LabelRes), memo);
    FFill.append([this, memo, Get] {
        C* e = Element<C>();
        memo->setPlainText(e ? (e->*Get)() : QString());
    });
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, Set, ChangeType, Flags] {
        C* e = Element<C>();
        if (InSetup() || !e) return;
        (e->*Set)(Cleaned(memo->toPlainText(), Flags));
        Changed(ChangeType, Flags);
    });
    return memo;
}

// Builds one button for each entry of Values and returns them in that order, so callers can pick
// them by index. Texts and Names must be at least as long as Values: the loop counts values only
// and advances the other two iterators unchecked.
template <class C, class E>
QList<QRadioButton*>
TYFRM_XML_Frame::Radios(std::initializer_list<quint32> Texts, std::initializer_list<const char*> Names,
                        std::initializer_list<E> Values, E (C::*Get)() const, void (C::*Set)(E),
                        quint16 ChangeType, std::function<void()> After)
{
    QList<QRadioButton*> buttons;
    // Radio buttons exclude each other among the children of one parent. A container of its own
    // for each group lets a frame hold two independent groups, as the table frame does.
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QList<E> values(Values);
    auto text = Texts.begin();
    auto name = Names.begin();
    for (int i = 0; i < values.size(); ++i, ++text, ++name) {
        auto* button = XmlFrameNamed(new QRadioButton(GetResString(*text), box), *name);
        layout->addWidget(button);
        buttons.append(button);
        const E value = values[i];
        // A switch raises toggled twice, once for the button going off and once for the one going
        // on; the test of On makes it a single store. After runs when the setter is done and
        // before the notification, so it sees the new value in the element.
        connect(button, &QRadioButton::toggled, this, [this, value, Set, ChangeType, After](bool On) {
            C* e = Element<C>();
            if (InSetup() || !e || !On) return;
            (e->*Set)(value);
            if (After) After();
            Changed(ChangeType, 0);
        });
    }
    FForm->addRow(box);
    // Qt refuses to uncheck the checked button of an exclusive group directly. Moving from the
    // first value to the second therefore takes effect when the second button is checked, which
    // releases the first.
    FFill.append([this, buttons, values, Get] {
        C* e = Element<C>();
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(e && (e->*Get)() == values[i]);
    });
    return buttons;
}

// ---- Document ------------------------------------------------------------------------------

TYFRM_XML_Document::TYFRM_XML_Document(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using D = TYClass_XML_Document;
    Edit_DisplayName =
        Line<D>(5723, "Edit_DisplayName", &D::DisplayName, &D::SetDisplayName, 208, xf_RefreshName);
    Cbx_LTDesc = XmlFrameNamed(new QComboBox(this), "Cbx_LTDesc");
    Form()->addRow(GetResStringColon(5724), Cbx_LTDesc);
    // Only the key in brackets is stored. The InSetup() test matters while FillEdits clears and
    // refills the box, since both steps change the current text.
    connect(Cbx_LTDesc, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (D* d = Element<D>(); d && !InSetup()) d->SetOTDescriptor(Bracketed(Text));
    });
    Memo1 = Memo<D>(3491, "Memo1", &D::Description, &D::SetDescription, 0, 0);
    Edit_FileExtension =
        Line<D>(11120, "Edit_FileExtension", &D::DefaultFileExtension, &D::SetDefaultFileExtension, 0);
    // Letters and digits only: the extension is appended to file names.
    Edit_FileExtension->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), Edit_FileExtension));
    Cbx_WriteBOM = XmlFrameNamed(new QCheckBox(GetResString(11121), this), "Cbx_WriteBOM");
    Form()->addRow(Cbx_WriteBOM);
    connect(Cbx_WriteBOM, &QCheckBox::toggled, this, [this](bool On) {
        if (D* d = Element<D>(); d && !InSetup()) d->SetWriteBOM(On);
    });
    Sample(Edit_DisplayName, QStringLiteral("SEP3 --> BoreholeML v2.0"));
    Sample(Cbx_LTDesc, QStringLiteral("Borehole (SEP3) [KELDSEP3]"));
    Sample(Memo1, QStringLiteral("Boreholes of the SEP3 type as BoreholeML 2.0 documents"));
    Sample(Edit_FileExtension, QStringLiteral("xml"));
    BtnEdit_PostProcXSLTFile = XmlFrameNamed(new TQuarvoButtonEdit(this), "BtnEdit_PostProcXSLTFile");
    Form()->addRow(GetResStringColon(11016), BtnEdit_PostProcXSLTFile);
    // Line creates plain QLineEdit controls, so this button edit is connected here and filled in
    // FillEdits by hand.
    connect(BtnEdit_PostProcXSLTFile, &TQuarvoButtonEdit::textChanged, this, [this](const QString& Text) {
        if (D* d = Element<D>(); d && !InSetup()) d->SetPostProcXSLT(Text);
    });
    // OpenFile, when set, takes the place of the file dialog. The current path goes in as the
    // starting value and comes back changed; setText then raises textChanged, which stores it. If
    // nothing is chosen, edit and element stay as they were.
    connect(BtnEdit_PostProcXSLTFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = BtnEdit_PostProcXSLTFile->text();
        const bool chosen = OpenFile
                                ? OpenFile(file)
                                : ExecuteOpenDialog(GetResString(11020), file, QStringLiteral("XMLExport"));
        if (chosen) BtnEdit_PostProcXSLTFile->setText(file);
    });
}

// The object types are read anew on each fill, so the box follows the current definitions. Without
// definitions it stays empty.
void TYFRM_XML_Document::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    TYClass_XML_Document* d = Element<TYClass_XML_Document>();
    Cbx_LTDesc->clear();
    if (TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions()) {
        QStringList names;
        types->GetObjectTypeNames(names);
        Cbx_LTDesc->addItems(names);
    }
    // A stored descriptor that is not in the list selects nothing, yet remains in the element
    // because the handler is silent during setup.
    SelectBracketed(Cbx_LTDesc, d ? d->OTDescriptor() : QString(), Qt::CaseSensitive);
    Cbx_WriteBOM->setChecked(d && d->WriteBOM());
    BtnEdit_PostProcXSLTFile->setText(d ? d->PostProcXSLT() : QString());
}

// ---- Node and attribute --------------------------------------------------------------------

TYFRM_XML_Node::TYFRM_XML_Node(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using N = TYClass_XML_Node;
    Edit_XMLTag = Line<N>(3979, "Edit_XMLTag", &N::TagName, &N::SetTagName, 320, xf_RefreshName);
    Edit_XMLText = Line<N>(1008, "Edit_XMLText", &N::NodeText, &N::SetNodeText, 320);
    Sample(Edit_XMLTag, QStringLiteral("Borehole"));
    Form()->addRow(new QLabel(GetResStringColon(5849), this));
    CollectionFrame = XmlFrameNamed(new TYFRM_Collection(this), "CollectionFrame");
    // The collection frame places its controls itself: it needs the room.
    CollectionFrame->setMinimumHeight(180);
    Form()->addRow(CollectionFrame);
    resize(420, 420);
}

// The nested frame edits the collection of child nodes, not the node itself, so it is given its
// own object here. Anything other than a node hands it nullptr, which keeps it from holding on to
// the children of the previous node.
void TYFRM_XML_Node::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_XML_Frame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* node = QuarvoCast<TYClass_XML_Node>(AProperty);
    CollectionFrame->SetPropertyClassObject(node ? node->XML_Nodes() : nullptr, AParentFrameHandler);
}

void TYFRM_XML_Node::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    // The nested frame has no entry in FFill, so it has to be told to refresh along with the two
    // edits.
    CollectionFrame->SetupEdits();
}

TYFRM_XML_Attribute::TYFRM_XML_Attribute(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using A = TYClass_XML_Attribute;
    Edit_AttributeName = Line<A>(2051, "Edit_AttributeName", &A::Name, &A::SetName, 320, xf_RefreshName);
    Edit_AttributeContent = Line<A>(3980, "Edit_AttributeContent", &A::Content, &A::SetContent, 320);
    Sample(Edit_AttributeName, QStringLiteral("xmlns:iso19155"));
}

// Both keys refresh the name, so the displayed name is renewed whichever side of the mapping is
// edited.
TYFRM_XML_TransformNode::TYFRM_XML_TransformNode(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using T = TYClass_XML_TransformNode;
    Edit_SourceKey = Line<T>(5720, "Edit_SourceKey", &T::SourceKey, &T::SetSourceKey, 320, xf_RefreshName);
    Edit_DestKey = Line<T>(5719, "Edit_DestKey", &T::DestKey, &T::SetDestKey, 320, xf_RefreshName);
}

// ---- Key-list database ---------------------------------------------------------------------

TYFRM_XML_KeyListConfig::TYFRM_XML_KeyListConfig(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using K = TYClass_XML_KeyListConfig;
    BtnEdit_FileName = XmlFrameNamed(new TQuarvoButtonEdit(this), "BtnEdit_FileName");
    Form()->addRow(GetResStringColon(8284), BtnEdit_FileName);
    // The name is stored first because ReloadTables asks the same element for its tables. The file
    // test skips the half-typed paths that arrive with each keystroke: only a path naming an
    // existing file triggers a read. The change is reported in either case.
    connect(BtnEdit_FileName, &TQuarvoButtonEdit::textChanged, this, [this](const QString& Text) {
        K* k = Element<K>();
        if (InSetup() || !k) return;
        k->SetDBFileName(Text);
        if (QFileInfo(Text).isFile()) ReloadTables(true);
        Changed(320, 0);
    });
    connect(BtnEdit_FileName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = BtnEdit_FileName->text();
        const bool chosen = OpenFile
                                ? OpenFile(file)
                                : ExecuteOpenDialog(GetResString(8197), file, QStringLiteral("XMLExport"));
        if (chosen) BtnEdit_FileName->setText(file);
    });
    Cbx_TableNames = XmlFrameNamed(new QComboBox(this), "Cbx_TableNames");
    Form()->addRow(GetResStringColon(1173), Cbx_TableNames);
    // Stores the chosen table only for a user's choice. ReloadTables clears and refills this box
    // under the guard, otherwise the clear would overwrite the stored name with an empty one.
    connect(Cbx_TableNames, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (K* k = Element<K>(); k && !InSetup()) k->SetKeyTableName(Text);
    });
    Edit_FldSourceKey = Line<K>(8285, "Edit_FldSourceKey", &K::Fld_SourceKey, &K::SetFld_SourceKey, 320);
    Edit_FldDestKey = Line<K>(8286, "Edit_FldDestKey", &K::Fld_DestKey, &K::SetFld_DestKey, 320);
    Edit_FldListDescriptor =
        Line<K>(8287, "Edit_FldListDescriptor", &K::Fld_ListDescriptor, &K::SetFld_ListDescriptor, 320);
    Sample(Cbx_TableNames, QStringLiteral("SEP3_BML_Keylist"));
    Sample(Edit_FldSourceKey, QStringLiteral("SEP3_Key"));
    Sample(Edit_FldDestKey, QStringLiteral("BML_Key"));
    Sample(Edit_FldListDescriptor, QStringLiteral("BML_ListName"));
}

// Refills the table list and selects the stored name. It sets up its own guard since it also runs
// from the file name handler, that is, outside a fill. Reload is passed on to GetTableNames.
void TYFRM_XML_KeyListConfig::ReloadTables(bool Reload)
{
    TYClass_XML_KeyListConfig* k = Element<TYClass_XML_KeyListConfig>();
    if (!k) return;
    InSetupGuard([&] {
        Cbx_TableNames->clear();
        QStringList tables;
        // Reading the tables may throw, for instance when the key-list database cannot be read.
        // The error is shown through ShowError if that is set, otherwise in a message box, and
        // does not leave this method.
        try {
            k->GetTableNames(tables, Reload);
        } catch (...) {
            // The frame stays usable; the stored name is then not selected.
            const QString message = GetQuarvoErrorText(std::current_exception(), false);
            if (ShowError)
                ShowError(message);
            else
                ShowMessageDlg(message, GetResString(8284), mtError);
            // Leaves only the guarded lambda. The box was cleared before and stays empty, while
            // the element keeps its table name.
            return;
        }
        Cbx_TableNames->addItems(tables);
        // Keeps a stored name visible even if the database has no such table: with tables A and B
        // and C stored, C is added as the third line and selected at index 2. findText compares
        // exactly, so a name differing only in case counts as missing. An empty name adds nothing.
        if (!k->KeyTableName().isEmpty() && Cbx_TableNames->findText(k->KeyTableName()) < 0)
            Cbx_TableNames->addItem(k->KeyTableName());
        Cbx_TableNames->setCurrentIndex(Cbx_TableNames->findText(k->KeyTableName()));
    });
}

void TYFRM_XML_KeyListConfig::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    TYClass_XML_KeyListConfig* k = Element<TYClass_XML_KeyListConfig>();
    // During setup this setText does not reach the reload in the handler, hence the explicit call
    // that follows.
    BtnEdit_FileName->setText(k ? k->DBFileName() : QString());
    ReloadTables(true);
}

// ---- Transform item ------------------------------------------------------------------------

TYFRM_XML_TransformItem::TYFRM_XML_TransformItem(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    CB_TransformType = XmlFrameNamed(new QComboBox(this), "CB_TransformType");
    Form()->addRow(GetResStringColon(5736), CB_TransformType);
    Check_UseForExport = XmlFrameNamed(new QCheckBox(this), "Check_UseForExport");
    Check_UseForExport->hide();
    // Finds the kind by comparing the shown caption with the table. A text that matches no row
    // leaves the type as it was, though image, name and children are still refreshed.
    connect(CB_TransformType, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        auto* item = Element<TYClass_XML_TransformItem>();
        if (InSetup() || !item) return;
        for (const TXmlTypeRow& row : kXmlTypeRows)
            if (GetResString(row.Caption).compare(Text, Qt::CaseInsensitive) == 0) {
                item->SetTransformType(row.Type);
                break;
            }
        item->TreeViewUI_RefreshImage();
        // The children are refreshed along with the name, after the new type is in the element, so
        // the tree is rebuilt from the new kind.
        Changed(320, xf_RefreshName | xf_RefreshChildren);
    });
}

// Decides from the item's place and the document's object type which kinds may be chosen, in table
// order. Of the sixteen rows eight are unconditional: an item below an attribute of a KELDSEP3
// document gets those plus colour and genesis, ten in all, while one outside an attribute in a
// TAMBREL document gets thirteen.
QList<TTransformItemType> TYFRM_XML_TransformItem::OfferedTypes(const TYClass_XML_TransformItem& Item)
{
    const bool notAttribute = !Item.HasAsParent(kXmlAttributeClassID);
    const TYClass_XML_Document* doc = Item.Document();
    // An item without a document counts as having no object type, which rules out the kinds tied
    // to one.
    const QString type = doc ? doc->OTDescriptor() : QString();
    const bool sep3 = type.compare(kSep3Descriptor, Qt::CaseInsensitive) == 0;
    const bool velmark = type.compare(kVelmarkDescriptor, Qt::CaseInsensitive) == 0;
    QList<TTransformItemType> offered;
    for (const TXmlTypeRow& row : kXmlTypeRows) {
        bool on = true;
        switch (row.Condition) {
        case xc_Always: break;
        case xc_NotAttribute: on = notAttribute; break;
        case xc_NotAttributeSep3: on = notAttribute && sep3; break;
        case xc_Velmark: on = velmark; break;
        case xc_Sep3: on = sep3; break;
        }
        if (on) offered.append(row.Type);
    }
    return offered;
}

void TYFRM_XML_TransformItem::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    CB_TransformType->clear();
    auto* item = Element<TYClass_XML_TransformItem>();
    if (!item) return;
    Check_UseForExport->setChecked(item->UseForExport());
    for (TTransformItemType type : OfferedTypes(*item))
        for (const TXmlTypeRow& row : kXmlTypeRows)
            if (row.Type == type) CB_TransformType->addItem(GetResString(row.Caption));
    // A kind the place does not offer (any more) selects nothing and stays
    // stored until the user picks another.
    CB_TransformType->setCurrentIndex(OfferedTypes(*item).indexOf(item->TransformType()));
}

// ---- The settings of the kinds -------------------------------------------------------------

TYFRM_XML_TransformItem_Simple::TYFRM_XML_TransformItem_Simple(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using S = TYClass_XML_TransformItem_Simple;
    Edit_SourceTable = Line<S>(5708, "Edit_SourceTable", &S::SourceTable, &S::SetSourceTable, 320);
    Memo1 = Memo<S>(5935, "Memo1", &S::MacroText, &S::SetMacroText, 320, xf_RemoveCR | xf_Trim);
    // The callback uses RB_DBTable and Edit_ListName, which are assigned only further down. That
    // works because it captures the frame and runs on a user's click, long after construction. Its
    // Changed call passes 0, as Radios itself sends the 320 notification right after.
    const QList<QRadioButton*> kinds = Radios<S, TItemListType>(
        {4965, 4976}, {"RB_Internal", "RB_DBTable"}, {ilt_Internal, ilt_LinkedDBTable}, &S::ItemListType,
        &S::SetItemListType, 320, [this] {
            Edit_ListName->setEnabled(RB_DBTable->isChecked());
            Changed(0, xf_RefreshChildren);
        });
    RB_Internal = kinds[0];
    RB_DBTable = kinds[1];
    Edit_ListName = Line<S>(3998, "Edit_ListName", &S::KeyListDescriptor, &S::SetKeyListDescriptor, 0);
    Edit_Condition = Line<S>(1948, "Edit_Condition", &S::MacroCondition, &S::SetMacroCondition, 320);
    Sample(Edit_SourceTable, QStringLiteral("S3STAMM"));
    Sample(Memo1, QStringLiteral("$BVER$"));
}

void TYFRM_XML_TransformItem_Simple::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    auto* s = Element<TYClass_XML_TransformItem_Simple>();
    // Sets the enabled state again because the radio callback, which does the same after a click,
    // does not run during setup.
    Edit_ListName->setEnabled(s && s->UseLinkedDBTable());
    if (s && s->UseLinkedDBTable()) s->InitRuntimeTransformNodes(false);
}

TYFRM_XML_TransformItem_Table::TYFRM_XML_TransformItem_Table(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using T = TYClass_XML_TransformItem_Table;
    Edit_SourceTable =
        Line<T>(5708, "Edit_SourceTable", &T::SourceTable, &T::SetSourceTable, 320, xf_RefreshName);
    // The callback refreshes the image of the enclosing XML node, not of the table settings being
    // edited. It runs after SetGeneratorType, so the node is drawn with the new generator.
    const QList<QRadioButton*> generators = Radios<T, TGeneratorType>(
        {5712, 8225}, {"RB_multiplySubnodes", "RB_multiplySelf"}, {gt_multiplySubnodes, gt_multiplyMyself},
        &T::GeneratorType, &T::SetGeneratorType, 320, [this] {
            if (TY_Quarvo* t = GetPropertyClassObject())
                if (TY_Quarvo* node = t->GetParentClass(TYClass_XML_Node::QClass))
                    node->TreeViewUI_RefreshImage();
        });
    RB_multiplySubnodes = generators[0];
    RB_multiplySelf = generators[1];
    Edit_RecordCondition =
        Line<T>(3440, "Edit_RecordCondition", &T::RecordCondition, &T::SetRecordCondition, 320);
    Form()->addRow(new QLabel(GetResString(11014), this));
    const QList<QRadioButton*> sources = Radios<T, TSourceTableType>(
        {8503, 8504}, {"RB_QuarvoTable", "RB_ExternalTable"}, {stt_QuarvoTable, stt_ExternalTable},
        &T::SourceTableType, &T::SetSourceTableType, 320);
    RB_QuarvoTable = sources[0];
    RB_ExternalTable = sources[1];
    Sample(Edit_SourceTable, QStringLiteral("S3STAMM"));
    // For a radio button the sample text is ignored; being registered is enough to have it checked
    // in sample mode.
    Sample(RB_multiplySubnodes, QString());
    Sample(RB_QuarvoTable, QString());
    Check_RecordsAvail = XmlFrameNamed(new QCheckBox(GetResString(11015), this), "Check_RecordsAvail");
    Form()->addRow(Check_RecordsAvail);
    // No helper exists for check boxes, so this one queues its own fill step. The frame can thus
    // do without an override of FillEdits.
    FFill.append([this] {
        auto* t = Element<T>();
        Check_RecordsAvail->setChecked(t && t->CheckRecordCount());
    });
    connect(Check_RecordsAvail, &QCheckBox::toggled, this, [this](bool On) {
        auto* t = Element<T>();
        if (InSetup() || !t) return;
        t->SetCheckRecordCount(On);
        Changed(320, 0);
    });
}

TYFRM_XML_TransformItem_SLQ::TYFRM_XML_TransformItem_SLQ(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    CB_SourceField = XmlFrameNamed(new QComboBox(this), "CB_SourceField");
    Form()->addRow(GetResStringColon(5709), CB_SourceField);
    Sample(CB_SourceField, QStringLiteral("Petrographie [PETRO]"));
    // Takes the field from the brackets, so each line of the box must carry its key there;
    // FillEdits builds the lines in that form.
    connect(CB_SourceField, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        auto* q = Element<TYClass_XML_TransformItem_SLQ>();
        if (!InSetup() && q) q->SetSourceField(Bracketed(Text));
    });
}

void TYFRM_XML_TransformItem_SLQ::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    CB_SourceField->clear();
    auto* q = Element<TYClass_XML_TransformItem_SLQ>();
    if (!q) return;
    QStringList fields;
    // The possible fields are those of the enclosing transform item. The cast relies on
    // GetParentClass returning an object of the class it was asked for. Without such a parent the
    // list is empty and the stored field is left alone.
    if (const auto* item = static_cast<const TYClass_XML_TransformItem*>(
            q->GetParentClass(TYClass_XML_TransformItem::QClass)))
        item->GetPossibleFieldNames(fields);
    // Each line gets the field name as text and as key, for example "PETRO [PETRO]", so that
    // Bracketed and SelectBracketed work here as they do for the other boxes.
    for (const QString& field : fields)
        CB_SourceField->addItem(field + QStringLiteral(" [") + field + QLatin1Char(']'));
    SelectBracketed(CB_SourceField, q->SourceField(), Qt::CaseSensitive);
}

TYFRM_XML_TransformItem_SingleLayerQuery::TYFRM_XML_TransformItem_SingleLayerQuery(QWidget* Parent)
    : TYFRM_XML_Frame(Parent)
{
    using Q = TYClass_XML_TransformItem_SingleLayerQuery;
    auto* hint = new QLabel(GetResString(5721), this);
    hint->setWordWrap(true);
    Form()->addRow(hint);
    ED_Conditions = Line<Q>(5738, "ED_Conditions", &Q::SingleCondition, &Q::SetSingleCondition, 0);
    Edit_DestKey = Line<Q>(5719, "Edit_DestKey", &Q::DestKey, &Q::SetDestKey, 208, xf_RefreshName);
    Btn_DictionarySearch = XmlFrameNamed(new QToolButton(this), "Btn_DictionarySearch");
    Btn_DictionarySearch->setText(QStringLiteral("..."));
    Btn_DictionarySearch->setToolTip(GetResString(1747));
    Btn_ResultList = XmlFrameNamed(new QToolButton(this), "Btn_ResultList");
    Btn_ResultList->setText(QStringLiteral("?"));
    Btn_ResultList->setToolTip(GetResString(5932));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_DictionarySearch);
    buttons->addWidget(Btn_ResultList);
    buttons->addStretch(1);
    Form()->addRow(buttons);
    // Both do nothing without a source field or its dictionary.
    connect(Btn_DictionarySearch, &QToolButton::clicked, this, [this] {
        IQuarvoDictionary* dictionary = FieldDictionary();
        const TQuarvoDictionaryDialogs& dialogs = QuarvoDictionaryDialogs();
        if (dictionary && dialogs.AppendDictionaryCode)
            dialogs.AppendDictionaryCode(dictionary, ED_Conditions);
    });
    // Passes only the text of the condition, so unlike the search button this one has no access to
    // the edit.
    connect(Btn_ResultList, &QToolButton::clicked, this, [this] {
        IQuarvoDictionary* dictionary = FieldDictionary();
        const TQuarvoDictionaryDialogs& dialogs = QuarvoDictionaryDialogs();
        if (dictionary && dialogs.ShowWildcardCodeDlg)
            dialogs.ShowWildcardCodeDlg(dictionary, ED_Conditions->text());
    });
    Sample(ED_Conditions, QStringLiteral("*Am%"));
    Sample(Edit_DestKey, QStringLiteral("Amp"));
}

// Goes from table to structure, from there to the field definition and on to the dictionary the
// field names, and returns nullptr as soon as one link is missing. It relies on the table and
// field noted by the last FillEdits, but looks the dictionary up afresh on each click.
IQuarvoDictionary* TYFRM_XML_TransformItem_SingleLayerQuery::FieldDictionary() const
{
    TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    TYClass_DictionaryRegistration* dictionaries = QuarvoGlobalDictionaryRegistration();
    if (m_SourceField.isEmpty() || !types || !dictionaries) return nullptr;
    TYClass_TableStructure* structure = types->FindDefinitionsCoreStructure(m_SourceTab);
    TYClass_FieldDef* field = structure ? structure->GetFieldDefs()->FindFieldDef(m_SourceField) : nullptr;
    return field && field->IsDicField() ? dictionaries->GetDictionaryByDescriptor(field->Field_Dic())
                                        : nullptr;
}

void TYFRM_XML_TransformItem_SingleLayerQuery::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    // Cleared before the element is tested, so that a frame given no object, or one without the
    // expected parents, does not go on offering the dictionary of the previous one.
    m_SourceField.clear();
    m_SourceTab.clear();
    TY_Quarvo* q = GetPropertyClassObject();
    if (!q) return;
    if (const auto* slq = static_cast<const TYClass_XML_TransformItem_SLQ*>(
            q->GetParentClass(TYClass_XML_TransformItem_SLQ::QClass)))
        m_SourceField = slq->SourceField();
    // Climbs from the enclosing node towards the root and stops at the first node of kind
    // Transform_Table, so the nearest table wins. With a node for S3STAMM holding a node for
    // another table that holds this query, the other table is used. If there is none, m_SourceTab
    // stays empty.
    for (auto* node = static_cast<TYClass_XML_Node*>(q->GetParentClass(TYClass_XML_Node::QClass)); node;
         node = node->ParentNode())
        if (node->Kind() == Transform_Table) {
            m_SourceTab = node->XML_TransformItem()->XML_TransformItem_Table()->SourceTable();
            break;
        }
}

// Both texts are trimmed before they are stored, so blanks around a macro or its condition never
// reach the element, although they remain visible in the edit.
TYFRM_XML_TransformItem_Macro::TYFRM_XML_TransformItem_Macro(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using M = TYClass_XML_TransformItem_Macro;
    Memo1 = Memo<M>(5935, "Memo1", &M::MacroText, &M::SetMacroText, 320, xf_RemoveCR | xf_Trim);
    Edit_Condition = Line<M>(1948, "Edit_Condition", &M::MacroCondition, &M::SetMacroCondition, 320, xf_Trim);
    Sample(Memo1, QStringLiteral("$LONGNAME$"));
}

TYFRM_XML_TransformItem_Coord::TYFRM_XML_TransformItem_Coord(QWidget* Parent) : TYFRM_XML_Frame(Parent)
{
    using C = TYClass_XML_TransformItem_Coord;
    Edit_SourceEPSGMacro =
        Line<C>(5084, "Edit_SourceEPSGMacro", &C::Macro_SourceEPSG, &C::SetMacro_SourceEPSG, 320);
    Edit_XCoordMacro =
        Line<C>(3849, "Edit_XCoordMacro", &C::Macro_SourceCoordX, &C::SetMacro_SourceCoordX, 320);
    Edit_YCoordMacro =
        Line<C>(3850, "Edit_YCoordMacro", &C::Macro_SourceCoordY, &C::SetMacro_SourceCoordY, 320);
    Edit_ZCoordMacro =
        Line<C>(8426, "Edit_ZCoordMacro", &C::Macro_SourceCoordZ, &C::SetMacro_SourceCoordZ, 320);
    Edit_DestEPSGMacro = Line<C>(5084, "Edit_DestEPSGMacro", &C::Macro_DestEPSG, &C::SetMacro_DestEPSG, 320);
    Edit_ListName = Line<C>(3998, "Edit_ListName", &C::KeyListDescriptor, &C::SetKeyListDescriptor, 320);
    const QList<QRadioButton*> z =
        Radios<C, TZCOORDOption>({8485, 8486}, {"RB_Use3D", "RB_Use2D"}, {zco_Use3D, zco_use2D},
                                 &C::ZCoordOption, &C::SetZCoordOption, 320);
    RB_Use3D = z[0];
    RB_Use2D = z[1];
    Sample(Edit_SourceEPSGMacro, QStringLiteral("61324"));
    Sample(Edit_DestEPSGMacro, QStringLiteral("72314"));
    Sample(Edit_XCoordMacro, QStringLiteral("$XCOORD$"));
    Sample(Edit_YCoordMacro, QStringLiteral("$YCOORD$"));
    Sample(Edit_ZCoordMacro, QStringLiteral("$ZCOORDB$"));
    // The labels name the system and the coordinate they take.
    auto relabel = [this](QWidget* Field, const QString& Text) {
        if (auto* label = qobject_cast<QLabel*>(Form()->labelForField(Field))) label->setText(Text);
    };
    relabel(Edit_SourceEPSGMacro,
            GetResString(5084) + QStringLiteral(" (") + GetResString(8469) + QStringLiteral("):"));
    relabel(Edit_DestEPSGMacro,
            GetResString(5084) + QStringLiteral(" (") + GetResString(8470) + QStringLiteral("):"));
    // The first pair is spelled out to let the compiler deduce the type of the braced list; the
    // other two are converted to it. The colon comes from GetResStringColon, whereas the EPSG
    // labels above add theirs by hand.
    for (auto [field, res] : {std::pair<QWidget*, quint32>{Edit_XCoordMacro, 3849},
                              {Edit_YCoordMacro, 3850},
                              {Edit_ZCoordMacro, 8426}})
        relabel(field, GetResString(5896) + QLatin1Char(' ') + GetResStringColon(res));
}

TYFRM_XML_TransformItem_ColorSEP3::TYFRM_XML_TransformItem_ColorSEP3(QWidget* Parent)
    : TYFRM_XML_Frame(Parent)
{
    using C = TYClass_XML_TransformItem_ColorSEP3;
    Form()->addRow(new QLabel(GetResStringColon(8489), this));
    const QList<QRadioButton*> target = Radios<C, TSEP3ColorTarget>(
        {8490, 8491}, {"RB_Color", "RB_Mixture"}, {s3ct_Color, s3ct_Mixture}, &C::Target, &C::SetTarget, 320);
    RB_Color = target[0];
    RB_Mixture = target[1];
    // The list name also refreshes the child nodes in the tree, so they are rebuilt with each edit
    // of the name.
    Edit_ListName = Line<C>(3998, "Edit_ListName", &C::KeyListDescriptor, &C::SetKeyListDescriptor, 320,
                            xf_RefreshChildren);
    Sample(Edit_ListName, QStringLiteral("RockColorNameList"));
}

TYFRM_XML_TransformItem_GeneseSEP3::TYFRM_XML_TransformItem_GeneseSEP3(QWidget* Parent)
    : TYFRM_XML_Frame(Parent)
{
    using G = TYClass_XML_TransformItem_GeneseSEP3;
    // As in the colour frame, a new list name refreshes the child nodes as well as reporting the
    // change.
    Edit_ListName = Line<G>(3998, "Edit_ListName", &G::KeyListDescriptor, &G::SetKeyListDescriptor, 320,
                            xf_RefreshChildren);
    Sample(Edit_ListName, QStringLiteral("GenesisList"));
}

TYFRM_XML_TransformItem_WKTCoords::TYFRM_XML_TransformItem_WKTCoords(QWidget* Parent)
    : TYFRM_XML_Frame(Parent)
{
    using W = TYClass_XML_TransformItem_WKTCoords;
    // Carriage returns are dropped and the ends trimmed, while line feeds inside the macro are
    // kept.
    Memo1 = Memo<W>(5935, "Memo1", &W::MacroText, &W::SetMacroText, 320, xf_RemoveCR | xf_Trim);
    Sample(Memo1, QStringLiteral("$BMLGENIN.BPATHWKT$"));
}

TYFRM_XML_TransformItem_TreeMatch::TYFRM_XML_TransformItem_TreeMatch(QWidget* Parent)
    : TYFRM_XML_Frame(Parent)
{
    using T = TYClass_XML_TransformItem_TreeMatch;
    Memo1 = Memo<T>(5935, "Memo1", &T::MacroText, &T::SetMacroText, 320, xf_RemoveCRLF | xf_Trim);
    // Because of the trimming ", " is stored as ",", and a separator made of blanks alone is
    // stored as an empty string.
    Edit_Separator = Line<T>(1791, "Edit_Separator", &T::Separator, &T::SetSeparator, 320, xf_Trim);
    Cbx_Dictionary = XmlFrameNamed(new QComboBox(this), "Cbx_Dictionary");
    Form()->addRow(GetResStringColon(5832), Cbx_Dictionary);
    // The element receives the dictionary's descriptor from the brackets. The guard test keeps the
    // clear in FillEdits from erasing it.
    connect(Cbx_Dictionary, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        auto* t = Element<T>();
        if (InSetup() || !t) return;
        t->SetDicDescriptor(Bracketed(Text));
        Changed(320, 0);
    });
    Edit_ListName = Line<T>(3998, "Edit_ListName", &T::KeyListDescriptor, &T::SetKeyListDescriptor, 320);
    Sample(Memo1, QStringLiteral("{$STRAT@C$|$STRATO@C[,]$$STRATU@C$}"));
    Sample(Edit_Separator, QStringLiteral(","));
}

void TYFRM_XML_TransformItem_TreeMatch::FillEdits()
{
    TYFRM_XML_Frame::FillEdits();
    Cbx_Dictionary->clear();
    QStringList dictionaries;
    // The list does not depend on the element, so it is loaded even when there is none.
    TYClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(dictionaries);
    Cbx_Dictionary->addItems(dictionaries);
    auto* t = Element<TYClass_XML_TransformItem_TreeMatch>();
    // Descriptors are compared without regard to case here, unlike object types and source fields.
    // If no dictionary fits, nothing is selected and the stored descriptor is kept.
    SelectBracketed(Cbx_Dictionary, t ? t->DicDescriptor() : QString(), Qt::CaseInsensitive);
}

std::span<const TQuarvoFrameClass* const> XmlTemplateFrameClasses()
{
    // Static storage keeps the array alive after the return, which the span needs as it only
    // refers to the entries and does not copy them.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_XML_Document::QFrameClass,
        &TYFRM_XML_Node::QFrameClass,
        &TYFRM_XML_Attribute::QFrameClass,
        &TYFRM_XML_TransformNode::QFrameClass,
        &TYFRM_XML_KeyListConfig::QFrameClass,
        &TYFRM_XML_TransformItem::QFrameClass,
        &TYFRM_XML_TransformItem_Simple::QFrameClass,
        &TYFRM_XML_TransformItem_Table::QFrameClass,
        &TYFRM_XML_TransformItem_SLQ::QFrameClass,
        &TYFRM_XML_TransformItem_SingleLayerQuery::QFrameClass,
        &TYFRM_XML_TransformItem_Macro::QFrameClass,
        &TYFRM_XML_TransformItem_Coord::QFrameClass,
        &TYFRM_XML_TransformItem_ColorSEP3::QFrameClass,
        &TYFRM_XML_TransformItem_GeneseSEP3::QFrameClass,
        &TYFRM_XML_TransformItem_WKTCoords::QFrameClass,
        &TYFRM_XML_TransformItem_TreeMatch::QFrameClass,
    };
    return frames;
}
