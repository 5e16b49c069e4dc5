/*
 * Shows the content of a coded field as a tree, with the meaning of a node as its tooltip, either
 * to explain a syntax error or to display a translation. SetupSyntax and SetupCodeTree both let
 * the parser build its node tree, then CopyTree mirrors it into the tree widget and records which
 * item stands for which node. NodeHint goes back along that record to ask the parser for a text.
 * The nodes belong to the parser, so the record holds just for the tree copied last. One of the
 * two setups has to run before the dialog is executed, as the functions at the end do.
 */
#include "ui/model/DLG_BaseEdit_Sep3Quarvo.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

TDLG_Sep3Quarvo::TDLG_Sep3Quarvo(const IDictionaryLookup* Lookup, QWidget* Parent)
    : TQuarvoDlgForm(Parent), FParser(TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>())
{
    // The lookup is handed on as a plain pointer and stays with the caller, who must keep it alive
    // as long as the dialog.
    FParser->SetLookup(Lookup);
    setWindowTitle(GetResString(1635));
    resize(520, 480);
    auto* layout = new QVBoxLayout(this);
    FTV = new QTreeWidget(this);
    FTV->setObjectName(QStringLiteral("TV"));
    FTV->setHeaderHidden(true);
    FTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, mouse moves would arrive only while a button is held. The filter goes on
    // the viewport because a scroll area receives its mouse and tooltip events there.
    FTV->setMouseTracking(true);
    FTV->viewport()->installEventFilter(this);
    layout->addWidget(FTV, 1);
    auto* lh = new QLabel(GetResString(4023), this);
    lh->setObjectName(QStringLiteral("Lh"));
    layout->addWidget(lh);
    auto* pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("PanSyn"));
    auto* panLayout = new QVBoxLayout(pan);
    panLayout->setContentsMargins(0, 0, 0, 0);
    FLf = new QLabel(GetResString(4024), pan);
    FLf->setObjectName(QStringLiteral("Lf"));
    FLSyn1 = new QLabel(pan);
    FLSyn1->setObjectName(QStringLiteral("LSyn1"));
    FLSyn1->setWordWrap(true);
    panLayout->addWidget(FLf);
    panLayout->addWidget(FLSyn1);
    layout->addWidget(pan);
    FLBCodes = new QListWidget(this);
    FLBCodes->setObjectName(QStringLiteral("LBCodes"));
    FLBCodes->setSortingEnabled(true);
    FLBCodes->setMaximumHeight(120);
    FLBCodes->hide();
    layout->addWidget(FLBCodes);
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(box);
}

TDLG_Sep3Quarvo::~TDLG_Sep3Quarvo()
{
    // The view's items point into the parser's tree: they go first.
    FNodes.clear();
    FTV->clear();
}

void TDLG_Sep3Quarvo::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    FTV->setFocus();
}

// Rebuilds the view from the parser's current tree. Selected may be null, then no item is made
// current. When the parser has no tree, the view stays empty.
void TDLG_Sep3Quarvo::CopyTree(TYClass_QuarvoTreeNode* Selected)
{
    FTV->clear();
    FNodes.clear();
    // The old items are gone, and a new one could get the address of the item hinted last, which
    // would then be given the old text.
    LastHintNode = nullptr;
    TYClass_QuarvoTreeNodes* items = FParser->GetItems();
    if (!items) return;
    QTreeWidgetItem* selectedItem = nullptr;
    // Siblings are walked in the loop and children by recursion, so the call depth follows the
    // depth of the tree and not its number of nodes. A parent is inserted before its children,
    // which need it as their owner.
    std::function<void(TYClass_QuarvoTreeNode*, QTreeWidgetItem*)> add = [&](TYClass_QuarvoTreeNode* node,
                                                                             QTreeWidgetItem* parent) {
        for (; node; node = node->GetNextSibling()) {
            auto* item = parent ? new QTreeWidgetItem(parent, {node->Text()})
                                : new QTreeWidgetItem(FTV, {node->Text()});
            FNodes.insert(item, node);
            if (node == Selected) selectedItem = item;
            add(node->GetFirstChild(), item);
        }
    };
    add(items->GetFirstNode(), nullptr);
    FTV->expandAll();
    if (selectedItem) FTV->setCurrentItem(selectedItem);
}

// Ends in one of three ways: content over the length limit is reported without parsing, empty
// content is neither parsed nor reported, and all other content is parsed, copied and explained.
// The error position is reset first, so the empty case hands back zeros.
void TDLG_Sep3Quarvo::SetupSyntax(TTY_ValidInfo& ValidInfo, bool DictionaryKA4)
{
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    FLanguage = 0;
    if (const TYClass_Dictionary* dic = FParser->Dictionary(ValidInfo.InFieldDictionary))
        FLanguage = dic->Description()->ClassLanguage();
    const QString content = ValidInfo.InLayerFieldData;
    // A limit of 0 means none. With a limit of 5, five characters are parsed, while six give
    // message 8894 with an error length of 6.
    const bool tooLong = ValidInfo.InFieldMaxLen > 0 && content.size() > ValidInfo.InFieldMaxLen;
    if (tooLong) {
        ValidInfo.ErrorNumber = 8894;
        ValidInfo.ErrorLength = qint32(content.size());
        FLSyn1->setText(GetResStringFmt(8894, {TY_Variant::Int32(ValidInfo.InFieldMaxLen)}));
        FTV->clear();
    } else if (!content.isEmpty()) {
        TYClass_QuarvoTreeNode* failed =
            FParser->CheckSyntax(ValidInfo.InFieldDictionary, DictionaryKA4, content, ValidInfo);
        // Has to run before the copy, because the items take over each node's text once and would
        // not follow a later change.
        FParser->ReplaceNodeChars();
        CopyTree(failed);
        FLSyn1->setText(DictionaryKA4 ? TQuarvoTreeSEP3::GetErrorMsgKAB(ValidInfo)
                                      : TQuarvoTreeSEP3::GetErrorMsg(ValidInfo));
    }
    setWindowTitle(GetResString(1635) + QStringLiteral(" : ") + ValidInfo.InFieldLongName);
    QStringList codes;
    // The order of the conditions matters: the parser is asked for its list just when it has
    // parsed this content. Otherwise the codes stay empty and the list box is hidden.
    const bool showCodes =
        !tooLong && !content.isEmpty() && !DictionaryKA4 && FParser->FillErrorShowList(ValidInfo, codes);
    FLBCodes->clear();
    FLBCodes->addItems(codes);
    FLBCodes->setVisible(showCodes);
    // The related node lives in the parser's tree, which goes with this
    // dialog: the caller's valid info must not keep it.
    ValidInfo.ErrorRelNode = nullptr;
}

void TDLG_Sep3Quarvo::SetupCodeTree(const TYClass_Dictionary& Dictionary, const QString& Content)
{
    setWindowTitle(GetResString(4048));
    FLf->setText(GetResString(1798));
    FLBCodes->hide();
    const TYClass_DictionaryDescription* d = Dictionary.Description();
    FLanguage = d->ClassLanguage();
    // Besides giving the text, this call has to come before CopyTree, which reads the tree the
    // parser holds afterwards.
    const QString text = FParser->Translate(d->Descriptor(), d->IsKA4(), Content, FLanguage,
                                            TWB_WhatText::Klartext, true, false);
    FLSyn1->setText(text);
    CopyTree(nullptr);
}

// Keeps the last answer, because mouse moves ask again and again for the same item: fifty moves
// over one node cost one computation. An item without a node gives an empty hint.
QString TDLG_Sep3Quarvo::NodeHint(QTreeWidgetItem* Item)
{
    if (Item == LastHintNode) return FLastHint;
    LastHintNode = Item;
    FLastHint.clear();
    TYClass_QuarvoTreeNode* node = FNodes.value(Item);
    if (!node) return FLastHint;
    ++FHintComputations;
    TSEP3_NodeCodeInfo info;
    if (FParser->GetNodeCodeInfo(node, FLanguage, TWB_WhatText::Klartext, info)) FLastHint = info.Klar;
    return FLastHint;
}

bool TDLG_Sep3Quarvo::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FTV->viewport() &&
        (Event->type() == QEvent::ToolTip || Event->type() == QEvent::MouseMove)) {
        // A tooltip event carries its position in viewport coordinates, while for a move the
        // cursor's screen position is converted. itemAt expects viewport coordinates in both
        // cases.
        const QPoint pos = Event->type() == QEvent::ToolTip ? static_cast<QHelpEvent*>(Event)->pos()
                                                            : FTV->viewport()->mapFromGlobal(QCursor::pos());
        QTreeWidgetItem* item = FTV->itemAt(pos);
        // Leaving an item takes its tooltip away at once, before the text of the next one is
        // worked out.
        if (item != LastHintNode) QToolTip::hideText();
        const QString hint = NodeHint(item);
        if (Event->type() == QEvent::ToolTip) {
            if (!hint.isEmpty())
                QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), hint, FTV->viewport());
            // A tooltip event ends here even with an empty hint, so the view does not handle it as
            // well. Moves go on to the base class.
            return true;
        }
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void ShowSep3SyntaxDlg(TTY_ValidInfo& ValidInfo)
{
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    TYClass_Dictionary* dic =
        registration ? registration->LoadedDictionary(ValidInfo.InFieldDictionary) : nullptr;
    // Without a registration, or when the dictionary is not loaded, no dialog appears and the
    // valid info stays as it came.
    if (!dic) return;
    TDLG_Sep3Quarvo dialog(registration, QApplication::activeWindow());
    dialog.SetupSyntax(ValidInfo, dic->Description()->IsKA4());
    dialog.MoveToParentCenter();
    dialog.exec();
}

void ShowSep3CodeTreeDlg(IQuarvoDictionary* Dictionary, const QString& Content)
{
    // The cast gives null for a null pointer as well as for another kind of dictionary, so one
    // test covers both.
    auto* dic = dynamic_cast<TYClass_Dictionary*>(Dictionary);
    if (!dic) return;
    TDictionaryListLookup single;
    // Stands in when there is no global registration, so that codes can still be looked up in this
    // one dictionary. It is declared before the dialog, whose parser keeps a pointer to it.
    single.Add(dic);
    const IDictionaryLookup* lookup = QuarvoGlobalDictionaryRegistration();
    if (!lookup) lookup = &single;
    TDLG_Sep3Quarvo dialog(lookup, QApplication::activeWindow());
    dialog.SetupCodeTree(*dic, Content);
    dialog.MoveToParentCenter();
    dialog.exec();
}
