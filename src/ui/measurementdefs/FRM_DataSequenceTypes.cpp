/*
 * Shows the data sequence types and their names in a searchable tree and edits a single type or a
 * single name in two further frames. Edits go straight into the bound object on each text change,
 * while FillEdits copies the other way; FInSetup keeps the handlers from reacting while a frame is
 * being set up. The tree is rebuilt from the holder whenever the binding or a filter changes. IsG1
 * of the holder decides whether the description and FDBB-ID are shown, both in the tree and in the
 * name frame. Uniqueness is checked in FrameIsValid, when the entered name or number is already
 * stored.
 */
#include "ui/measurementdefs/FRM_DataSequenceTypes.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/measurementdefs/MeasurementSatelliteRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_DataSequenceTypesHolder)
QUARVO_FRAME_IMPL(TYFRM_DataSequenceType)
QUARVO_FRAME_IMPL(TYFRM_DataSequenceNameObj)

using namespace SatelliteFrames;

namespace {

// The search starts with the object itself, so a holder finds itself. Null, or an object outside a
// holder, gives null.
const TYClass_DataSequenceTypesHolder* HolderAbove(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* p = Object; p; p = p->ParentQuarvo)
        if (const auto* h = QuarvoCast<TYClass_DataSequenceTypesHolder>(p)) return h;
    return nullptr;
}

// Without a holder above the answer is false, and the fields that depend on it stay hidden.
bool IsG1Above(const TY_Quarvo* Object)
{
    const TYClass_DataSequenceTypesHolder* h = HolderAbove(Object);
    return h && h->IsG1();
}

// 0 stands for no number and is shown as an empty text; the edit handler of the name frame turns
// an empty box back into 0. An id of 17 gives "17".
QString FDBBText(qint32 Id)
{
    return Id == 0 ? QString() : QString::number(Id);
}

// The type collection of a sequence name: name, its collection, its type,
// the type's collection.
const TYClass_DataSequenceTypes* TypesOf(const TYClass_DataSequenceNameObj* Name)
{
    // A name that hangs under no type collection gives null, which FrameIsValid treats as invalid.
    for (const TY_Quarvo* p = Name ? Name->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (const auto* t = QuarvoCast<TYClass_DataSequenceTypes>(p)) return t;
    return nullptr;
}

}  // namespace

// ---- Overview ------------------------------------------------------------------------

TYFRM_DataSequenceTypesHolder::TYFRM_DataSequenceTypesHolder(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = Named<QLabel>(this, "lbl_Search", GetResStringColon(1693));
    FCategory = Named<QComboBox>(this, "ddl_SearchCategory");
    // The order of these entries must match the texts gathered in Rebuild, which uses the selected
    // index to pick the text to search.
    FCategory->addItems(
        {GetResString(2174), GetResString(5519), GetResString(9322), QStringLiteral("FDBB-ID")});
    FSearch = Named<QLineEdit>(this, "tbx_search");
    FShowEmpty = Named<QCheckBox>(this, "cbx_ShowEmpty", GetResString(1783));
    row->addWidget(label);
    row->addWidget(FCategory);
    row->addWidget(FSearch, 1);
    row->addWidget(FShowEmpty);
    layout->addLayout(row);
    FTree = Named<QTreeWidget>(this, "tl_DataSequences");
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(FTree, 1);

    // The condition is kept in the holder, not in the frame, so FillEdits can show it again after
    // another binding.
    connect(FSearch, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Holder()) return;
        Holder()->SearchCondition = Text.trimmed();
        Rebuild();
    });
    // The activated signal comes from a user's choice only, not from setCurrentIndex.
    connect(FCategory, &QComboBox::activated, this, [this] {
        if (!FInSetup) Rebuild();
    });
    // Rebuild ignores the search text while this box is checked, so the search field is locked.
    // The condition itself stays in the holder and applies again once the box is cleared.
    connect(FShowEmpty, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup) return;
        FSearch->setEnabled(!Checked);
        Rebuild();
    });
    // Only name nodes react: a type node carries an object of another class, and the top nodes are
    // given none.
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Node) {
        if (auto* name = QuarvoCast<TYClass_DataSequenceNameObj>(QuarvoItemObject(Node)))
            SelectTVNode(name, false);
    });
    SetDesignSize(this, 560, 400);
}

TYClass_DataSequenceTypesHolder* TYFRM_DataSequenceTypesHolder::Holder() const
{
    return QuarvoCast<TYClass_DataSequenceTypesHolder>(GetPropertyClassObject());
}

void TYFRM_DataSequenceTypesHolder::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class must bind the object first, because Holder() reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FG1 = Holder() && Holder()->IsG1();
    QStringList headers{GetResString(2174), GetResString(5519)};
    if (FG1) headers << GetResString(9322) << QStringLiteral("FDBB-ID");
    FTree->setColumnCount(int(headers.size()));
    FTree->setHeaderLabels(headers);
    // There are two or four headers, so the loop stays within these four widths. A further column
    // needs a width here.
    const int widths[] = {300, 70, 110, 70};
    for (int i = 0; i < headers.size(); ++i)
        FTree->setColumnWidth(i, widths[i]);
    {
        const QSignalBlocker block(FCategory);
        FCategory->setCurrentIndex(0);
    }
    // Comes last because it uses FG1, the column count and the category set above.
    Rebuild();
}

void TYFRM_DataSequenceTypesHolder::FillEdits()
{
    if (const TYClass_DataSequenceTypesHolder* h = Holder())
        SetEditTextKeepCaret(FSearch, h->SearchCondition);
}

// Builds each node of the tree anew and hides those that fail the filter instead of leaving them
// out. A type's visibility is known only after its names have been tested.
void TYFRM_DataSequenceTypesHolder::Rebuild()
{
    // Clearing before the holder check leaves an empty tree when nothing is bound, with no nodes
    // left for the former object.
    FTree->clear();
    const TYClass_DataSequenceTypesHolder* h = Holder();
    if (!h) return;
    const bool showEmpty = FShowEmpty->isChecked();
    // The check box takes precedence over the search: with "abc" in the holder and the box
    // checked, search is empty and everything is false.
    const QString search = showEmpty ? QString() : h->SearchCondition;
    const bool everything = search.isEmpty() && !showEmpty;
    // A combo box without a selection reports -1, which would be out of range for the texts below.
    const int category = qMax(0, FCategory->currentIndex());
    struct Kind {
        const TYClass_DataSequenceTypes* Types;
        const char* Short;
    } kinds[] = {{h->DataSequenceTypesCPT(), "CPT"},
                 {h->DataSequenceTypesDP(), "DP"},
                 {h->DataSequenceTypesGD(), "GD"}};
    for (const Kind& k : kinds) {
        // A kind without types gets no top node at all.
        if (!k.Types || k.Types->Count() == 0) continue;
        const QString kindName = k.Types->GetUserClassName();
        auto* kindNode =
            new QTreeWidgetItem(FTree, {kindName.isEmpty() ? QString::fromLatin1(k.Short) : kindName});
        for (int t = 0; t < k.Types->Count(); ++t) {
            TYClass_DataSequenceType* type = k.Types->SequenceType(t);
            auto* typeNode = new QTreeWidgetItem(kindNode, {type->Name()});
            SetQuarvoItemObject(typeNode, type);
            bool anyVisible = false;
            const TYClass_DataSequenceNameObjs* names = type->DataSequenceNameObjs();
            for (int n = 0; n < names->Count(); ++n) {
                auto* name = names->AtQuarvo(n) ? QuarvoCast<TYClass_DataSequenceNameObj>(names->AtQuarvo(n))
                                                : nullptr;
                if (!name) continue;
                // All four texts are gathered even when two columns are shown, so each category
                // index is valid here.
                const QStringList texts{name->SNDName(), name->DisplayName(), name->ParDesc(),
                                        FDBBText(name->FDBB_ID())};
                auto* nameNode = new QTreeWidgetItem(typeNode, FG1 ? texts : texts.mid(0, 2));
                SetQuarvoItemObject(nameNode, name);
                const bool visible = DataSequenceNameVisible(texts.at(category), search, showEmpty);
                // Qt needs an item to be in a tree before it can be hidden; the constructor above
                // has already attached it to its type node.
                nameNode->setHidden(!visible);
                anyVisible = anyVisible || visible;
            }
            // Under a filter a type is shown only if one of its names is, so a type without names
            // disappears. Without a filter it stays visible, even when empty.
            typeNode->setHidden(!everything && !anyVisible);
        }
    }
    // Without a filter only the top level is opened, which lists the types with their names
    // folded. With a filter all nodes are opened, so that hits are not hidden in closed branches.
    if (everything)
        for (int i = 0; i < FTree->topLevelItemCount(); ++i)
            FTree->topLevelItem(i)->setExpanded(true);
    else
        FTree->expandAll();
}

// ---- One type ------------------------------------------------------------------------

TYFRM_DataSequenceType::TYFRM_DataSequenceType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    FName = Named<QLineEdit>(this, "tbx_Name");
    FGUID = Named<QLineEdit>(this, "tbx_GUID");
    auto* generate = Named<QToolButton>(this, "SB_GenerateGUID");
    generate->setText(QStringLiteral("..."));
    generate->setToolTip(GetResString(8435));
    AddRow(grid, 0, this, "lbl_Name", 1087, true, FName);
    AddRow(grid, 1, this, "lbl_GUID", 9320, true, FGUID);
    grid->addWidget(generate, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    // The stored name is trimmed while the box keeps the typed blanks, so a blank between two
    // words can still be typed. The class name is refreshed after storing, as the new name must be
    // in place first.
    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Type()) return;
        Type()->SetName(Text.trimmed());
        RefreshClassName();
    });
    connect(FGUID, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Type()) Type()->SetDSTypeGUID(Text.trimmed());
    });
    // The text goes into the box, which stores it.
    connect(generate, &QToolButton::clicked, this, [this] {
        // Each click replaces the present GUID with a new one in braces and capital letters, 38
        // characters in all.
        if (!FInSetup && Type()) FGUID->setText(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    });
    SetDesignSize(this, 420, 0);
}

TYClass_DataSequenceType* TYFRM_DataSequenceType::Type() const
{
    return QuarvoCast<TYClass_DataSequenceType>(GetPropertyClassObject());
}

// Without a bound type the boxes keep their texts.
void TYFRM_DataSequenceType::FillEdits()
{
    if (const TYClass_DataSequenceType* t = Type()) {
        SetEditTextKeepCaret(FName, t->Name());
        SetEditTextKeepCaret(FGUID, t->DSTypeGUID());
    }
}

// ---- One sequence name -------------------------------------------------------------------

TYFRM_DataSequenceNameObj::TYFRM_DataSequenceNameObj(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    FSNDName = Named<QLineEdit>(this, "tbx_SNDName");
    FDisplayName = Named<QLineEdit>(this, "tbx_DisplayName");
    FParDesc = Named<QLineEdit>(this, "tbx_ParDesc");
    FFDBB = Named<QLineEdit>(this, "tbx_FDBB_ID");
    AddRow(grid, 0, this, "lbl_SNDName", 8119, true, FSNDName);
    AddRow(grid, 1, this, "lbl_DisplayName", 5519, true, FDisplayName);
    FParDescLabel = AddRow(grid, 2, this, "lbl_ParDesc", 9322, true, FParDesc);
    FFDBBLabel = Named<QLabel>(this, "lbl_FDBB_ID", QStringLiteral("FDBB-ID:"));
    grid->addWidget(FFDBBLabel, 3, 0);
    grid->addWidget(FFDBB, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    // Each keystroke is stored, even one that makes the name a duplicate for the moment;
    // FrameIsValid finds that later.
    connect(FSNDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !NameObj()) return;
        NameObj()->SetSNDName(Text.trimmed());
        RefreshClassName();
    });
    connect(FDisplayName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && NameObj()) NameObj()->SetDisplayName(Text.trimmed());
    });
    connect(FParDesc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && NameObj()) NameObj()->SetParDesc(Text.trimmed());
    });
    // The exchange number is a number; an empty box is none (0).
    connect(FFDBB, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !NameObj()) return;
        bool ok = false;
        // Typing "12a" stores 1, then 12, and then leaves 12, because the last text is no number.
        // A number beyond 32 bits fails in the same way and keeps the value stored before; only an
        // empty or blank box resets it to 0.
        const qint32 id = Text.trimmed().toInt(&ok);
        if (ok || Text.trimmed().isEmpty()) NameObj()->SetFDBB_ID(ok ? id : 0);
    });
    SetDesignSize(this, 420, 0);
}

TYClass_DataSequenceNameObj* TYFRM_DataSequenceNameObj::NameObj() const
{
    return QuarvoCast<TYClass_DataSequenceNameObj>(GetPropertyClassObject());
}

void TYFRM_DataSequenceNameObj::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Determined anew at each binding, since the next name may belong to another holder. The
    // labels are switched together with their boxes.
    const bool g1 = IsG1Above(AProperty);
    for (QWidget* w : std::initializer_list<QWidget*>{FParDesc, FParDescLabel, FFDBB, FFDBBLabel})
        w->setVisible(g1);
}

void TYFRM_DataSequenceNameObj::FillEdits()
{
    const TYClass_DataSequenceNameObj* n = NameObj();
    if (!n) return;
    SetEditTextKeepCaret(FSNDName, n->SNDName());
    SetEditTextKeepCaret(FDisplayName, n->DisplayName());
    SetEditTextKeepCaret(FParDesc, n->ParDesc());
    SetEditTextKeepCaret(FFDBB, FDBBText(n->FDBB_ID()));
    // Read again on each fill, so the boxes follow the present edit state. Values are shown in
    // either state.
    const bool edit = SystemEditOn();
    for (QWidget* w : std::initializer_list<QWidget*>{FSNDName, FDisplayName, FParDesc, FFDBB})
        w->setEnabled(edit);
}

// Judges the values stored in the object, not the texts in the boxes; the two can differ when the
// number box holds unreadable text.
bool TYFRM_DataSequenceNameObj::FrameIsValid(bool ShowErrorMessage)
{
    const TYClass_DataSequenceNameObj* n = NameObj();
    const TYClass_DataSequenceTypes* types = TypesOf(n);
    // An unbound frame or a name outside a type collection is invalid without a message, even if
    // messages are wanted.
    if (!n || !types) return false;
    // The question goes to the collection of types, not to the name list of the single type. The
    // name is checked before the number, so at most one message appears.
    if (!types->CheckUniqueSNDName(n, n->SNDName())) {
        if (ShowErrorMessage)
            ShowMessageDlgResFmt(8700, {TY_Variant(GetResString(2174)), TY_Variant(n->SNDName())}, mtError,
                                 1635);
        return false;
    }
    // 0 means no number, so it is left out of the check and many names may have it.
    if (n->FDBB_ID() != 0 && !types->CheckUniqueFDBB_ID(n, n->FDBB_ID())) {
        if (ShowErrorMessage)
            ShowMessageDlgResFmt(8700,
                                 {TY_Variant(QStringLiteral("FDBB_ID")), TY_Variant(FDBBText(n->FDBB_ID()))},
                                 mtError, 1635);
        return false;
    }
    return true;
}
