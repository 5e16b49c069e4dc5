/*
 * Holds the modal dialogs of the dictionary editor: settings, languages, code types, tree, fill
 * sign and usage. A constructor builds the widgets, then a prepare step fills them and must run
 * before the dialog is shown. Code types, signs and option bits are edited in a working copy that
 * the calling function takes over after OK. Language changes are gathered as a list of actions for
 * Apply to replay, while the tree dialog edits the dictionary directly and reports whether it
 * changed. Where a callback such as NameTaken or ChooseColour is set, it replaces the nested
 * dialog or lookup.
 */
#include "ui/model/Dlg_DictionaryEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/TQuarvoColorDialog.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/model/Meth_EditDictionary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Wraps a click handler so that an exception ends in the application's handler and does not leave
// through Qt's signal dispatch, which does not support that. The handler is captured by value, so
// a temporary lambda lives as long as the connection. The wrapper calls it as const, so a mutable
// lambda will not compile here.
template <class Handler>
auto DicDlgGuarded(Handler H)
{
    return [H] {
        try {
            H();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    };
}

// Cancel is connected here but OK is not: some dialogs accept at once, the settings dialog must
// pass TryAccept first. The two button pointers are set through the references, so callers can
// connect them only after this call. The row has no parent until the caller adds it to a layout.
QHBoxLayout* DicDlgOkCancel(QDialog* Dialog, QPushButton*& Ok, QPushButton*& Cancel, quint32 OkID = 1651,
                            quint32 CancelID = 1652)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    Ok = new QPushButton(GetResString(OkID), Dialog);
    Ok->setObjectName(QStringLiteral("BtOK"));
    Ok->setDefault(true);
    Cancel = new QPushButton(GetResString(CancelID), Dialog);
    Cancel->setObjectName(QStringLiteral("BtCancel"));
    row->addWidget(Ok);
    row->addWidget(Cancel);
    QObject::connect(Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    return row;
}

QToolButton* DicDlgGlyphButton(QWidget* Parent, const char* Name, int Glyph, quint32 Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setIcon(QuarvoGlyphPairIcon(Glyph));
    b->setToolTip(GetResString(Hint));
    b->setAutoRaise(true);
    return b;
}

const TYClass_TranslationTypes& DicDlgTypes()
{
    return QuarvoTranslationTypeCatalogue();
}

// The settings' option bits, bit N = 1 << N.
constexpr std::array<int, 5> kSettingBits = {dico_UseExtIntCodes, dico_AllowConcatCode, dico_UseRecode,
                                             dico_TwoDelimiters, dico_NoKlartext};

}  // namespace

// ---- Settings -------------------------------------------------------------------------------------

TDlgSelDicSettings::TDlgSelDicSettings(QWidget* Parent) : TQuarvoEnterDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgSelDicSettings"));
    setWindowTitle(GetResString(1869));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    auto* lName = new QLabel(GetResString(1087) + u':', this);
    lName->setObjectName(QStringLiteral("LName"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setMaxLength(80);
    auto* lCut = new QLabel(GetResString(1791) + u':', this);
    lCut->setObjectName(QStringLiteral("LBCutChars"));
    EdCutChars = new QLineEdit(this);
    EdCutChars->setObjectName(QStringLiteral("EdCutChars"));
    EdCutChars->setMaxLength(16);
    form->addWidget(lName, 0, 0);
    form->addWidget(EDName, 0, 1);
    form->addWidget(lCut, 1, 0);
    form->addWidget(EdCutChars, 1, 1);
    // The boxes, names and captions run parallel to kSettingBits: index i must mean the same
    // option in all four, and Prepare repeats the box order once more. A new option needs an entry
    // at the same place in each of them.
    QCheckBox** boxes[] = {&Cbx_NumbAsQuantity, &Cbx_KeyCombine, &Cbx_DecodeOnInput, &Cbx_FirstSeparator,
                           &Cbx_KlartextNotAllowed};
    const char* names[] = {"Cbx_NumbAsQuantity", "Cbx_KeyCombine", "Cbx_DecodeOnInput", "Cbx_FirstSeparator",
                           "Cbx_KlartextNotAllowed"};
    const quint32 captions[] = {1763, 1764, 1765, 1766, 2617};
    for (size_t i = 0; i < kSettingBits.size(); ++i) {
        auto* box = new QCheckBox(GetResString(captions[i]), this);
        box->setObjectName(QString::fromLatin1(names[i]));
        *boxes[i] = box;
        layout->addWidget(box);
        const quint32 bit = 1u << kSettingBits[i];
        connect(box, &QCheckBox::toggled, this, [this, bit](bool On) {
            if (FInSetup) return;
            // Changes one bit and leaves the others alone, including bits that have no box here.
            // With bit number 3 the mask is 8: ticking turns 5 into 13, and unticking turns 13
            // back into 5.
            FDicOpt = On ? FDicOpt | bit : FDicOpt & ~bit;
        });
    }
    layout->addLayout(DicDlgOkCancel(this, BtOK, BtCancel));
    // OK goes through TryAccept, so that a rejected name keeps the dialog open with the input
    // still in it.
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
}

// Keeps a pointer to Item, which must outlive the dialog, because TryAccept writes the name and
// delimiters into it. The options are copied into FDicOpt and reach the caller through
// ShowDicSettingsDlg.
void TDlgSelDicSettings::Prepare(TYClass_DictionaryRegistrationItem& Item, quint32 Options,
                                 bool OptionsEditable, bool Used)
{
    DicRegItem = &Item;
    FDicOpt = Options;
    // setChecked emits toggled when the state changes. The flag stops those signals from altering
    // FDicOpt while the boxes are being filled.
    FInSetup = true;
    const QCheckBox* const boxes[] = {Cbx_NumbAsQuantity, Cbx_KeyCombine, Cbx_DecodeOnInput,
                                      Cbx_FirstSeparator, Cbx_KlartextNotAllowed};
    for (size_t i = 0; i < kSettingBits.size(); ++i) {
        auto* box = const_cast<QCheckBox*>(boxes[i]);
        // Shifts the wanted bit to the lowest place and tests it. For Options 10, bit 3 gives 1
        // and ticks the box, while bit 2 gives 2, whose lowest bit is 0.
        box->setChecked((Options >> kSettingBits[i]) & 1u);
        box->setEnabled(OptionsEditable);
    }
    FInSetup = false;
    EdCutChars->setText(Item.Delimiters());
    EdCutChars->setEnabled(OptionsEditable);
    EDName->setText(Item.DisplayNameCLDefault());
    // A dictionary in use keeps its name even when the options may be edited; the delimiters and
    // boxes depend on OptionsEditable alone.
    EDName->setEnabled(OptionsEditable && !Used);
    // Read-only view: one closing button remains. TryAccept treats the hidden OK button as the
    // mark of this state.
    if (!OptionsEditable) {
        BtCancel->setText(GetResString(3195));
        BtOK->hide();
    }
}

// Checks the name and writes name and delimiters into the registration item. A false result leaves
// the item unchanged and the dialog open. The option bits are not written here; they stay in
// FDicOpt for the caller.
bool TDlgSelDicSettings::TryAccept()
{
    // isHidden reports an explicit hide, not whether the button is on the screen, so the test also
    // works before the dialog has been shown.
    if (!DicRegItem || BtOK->isHidden()) return false;
    // A locked name is neither checked nor written, so the delimiters can still be changed for a
    // dictionary in use.
    if (EDName->isEnabled()) {
        const QString name = EDName->text().trimmed();
        if (name.isEmpty()) {
            ShowMessageDlg(GetResString(1643), GetResString(1635), mtError);
            EDName->setFocus();
            return false;
        }
        const QString old = DicRegItem->DisplayNameCLDefault();
        bool taken = false;
        // A NameTaken callback takes the place of the search in the global registration. With
        // neither of them, no name counts as taken.
        if (NameTaken) {
            taken = NameTaken(name);
        } else if (const TYClass_DictionaryRegistration* r = QuarvoGlobalDictionaryRegistration()) {
            const TYClass_DictionaryRegistrationItems* items = r->GetRegistrationItems();
            for (int i = 0; items && i < items->Count(); ++i) {
                const TYClass_DictionaryRegistrationItem* other = items->ItemAt(i);
                // The item's own entry is skipped by descriptor, not by address, because Item may
                // be a separate copy of the registered one. Descriptors and names are compared
                // without regard to case, so "Sand" collides with another dictionary's "SAND".
                if (other &&
                    other->Descriptor().compare(DicRegItem->Descriptor(), Qt::CaseInsensitive) != 0 &&
                    other->DisplayNameCLDefault().compare(name, Qt::CaseInsensitive) == 0)
                    taken = true;
            }
        }
        if (taken) {
            ShowMessageDlg(GetResStringFmt(4171, {name}), GetResString(1635), mtError);
            EDName->setText(old);
            EDName->setFocus();
            return false;
        }
        // The comparison uses the trimmed input, so adding a blank after "Sand" is no change. A
        // real change goes into both the localized strings and the plain display name, which must
        // not drift apart.
        if (name != old) {
            DicRegItem->DisplayName_LocalizeStrings()->SetUIString(name);
            DicRegItem->SetDisplayName(name);
        }
    }
    // Blanks at either end are dropped, so a blank is kept only between other characters.
    DicRegItem->SetDelimiters(EdCutChars->text().trimmed());
    return true;
}

// After OK, Item already carries the new name and delimiters from TryAccept, and Options receives
// the changed bits here. On false both are as the caller passed them.
bool ShowDicSettingsDlg(TYClass_DictionaryRegistrationItem& Item, quint32& Options, bool OptionsEditable,
                        QPoint At)
{
    TDlgSelDicSettings dialog(QApplication::activeWindow());
    // Without a measurement description the dictionary counts as unused, and its name can then be
    // edited if the options can.
    bool used = false;
    if (const TYClass_MeasurementDescription* description = QuarvoMeasurementDescription())
        used = description->DICT_DictionaryUsed(&Item, false);
    dialog.Prepare(Item, Options, OptionsEditable, used);
    dialog.MoveToPosition(At, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    Options = dialog.FDicOpt;
    return true;
}

// ---- Languages ------------------------------------------------------------------------------------

TDlgSelDicLang::TDlgSelDicLang(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgSelDicLang"));
    setWindowTitle(GetResString(10012));
    auto* layout = new QVBoxLayout(this);
    LB_AvailableDicLang = new QLabel(GetResString(10013) + u':', this);
    LB_AvailableDicLang->setObjectName(QStringLiteral("LB_AvailableDicLang"));
    layout->addWidget(LB_AvailableDicLang);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    Lbx_DicLanguages = new QListWidget(this);
    Lbx_DicLanguages->setObjectName(QStringLiteral("Lbx_DicLanguages"));
    row->addWidget(Lbx_DicLanguages, 1);
    auto* pnBt = new QWidget(this);
    pnBt->setObjectName(QStringLiteral("PNBt"));
    auto* buttons = new QVBoxLayout(pnBt);
    SB_Add = DicDlgGlyphButton(pnBt, "SB_Add", 0, 5728);
    SB_Delete = DicDlgGlyphButton(pnBt, "SB_Delete", 1, 10014);
    spd_Copy = DicDlgGlyphButton(pnBt, "spd_Copy", 18, 2259);
    spd_SetDefault = DicDlgGlyphButton(pnBt, "spd_SetDefault", 5, 5585);
    spd_CopyCodeDefLong = DicDlgGlyphButton(pnBt, "spd_CopyCodeDefLong", 163, 9366);
    // The buttons start disabled; SetupEdits and each change of the current row decide which of
    // them become usable.
    for (QToolButton* b : {SB_Add, SB_Delete, spd_Copy, spd_SetDefault, spd_CopyCodeDefLong}) {
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addWidget(pnBt);
    layout->addLayout(DicDlgOkCancel(this, BtOK, BtCancel));
    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SB_Add, &QToolButton::clicked, this, DicDlgGuarded([this] { SB_AddClick(); }));
    connect(SB_Delete, &QToolButton::clicked, this, DicDlgGuarded([this] { SB_DeleteClick(); }));
    connect(spd_Copy, &QToolButton::clicked, this, DicDlgGuarded([this] { spd_CopyClick(); }));
    connect(spd_SetDefault, &QToolButton::clicked, this, DicDlgGuarded([this] { spd_SetDefaultClick(); }));
    connect(spd_CopyCodeDefLong, &QToolButton::clicked, this,
            DicDlgGuarded([this] { spd_CopyCodeDefLongClick(); }));
    connect(Lbx_DicLanguages, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
}

// Reads the dictionary and changes nothing in it; the later clicks only collect actions. The
// default language comes first and repeated ids are dropped, so a default of 7 with code languages
// 5, 7 and 5 gives 7, 5. Ids that the type catalogue does not know get no row.
void TDlgSelDicLang::SetupEdits(const TYClass_Dictionary& Dictionary, QPoint At, bool MayEdit)
{
    FDictionary = &Dictionary;
    FMayEdit = MayEdit;
    FDefaultID = Dictionary.DefaultLanguage();
    MoveToPosition(At, ewpt_TopLeft);
    SB_Add->setEnabled(MayEdit);
    Lbx_DicLanguages->clear();
    QList<quint16> ids{FDefaultID};
    if (const TYClass_DictionaryCodes* codes = Dictionary.Codes())
        for (qint32 id : codes->Languages())
            if (!ids.contains(quint16(id))) ids << quint16(id);
    for (quint16 id : ids)
        if (DicDlgTypes().GetTranslationType(id)) AddListItem(id, false);
    UpdateButtons();
}

// The id travels with the row as user data, because the visible text is just the catalogue's name
// for it. SelectedID and ListedIDs read it back.
void TDlgSelDicLang::AddListItem(quint16 ID, bool Select)
{
    auto* item = new QListWidgetItem(DicDlgTypes().GetTypeName(ID), Lbx_DicLanguages);
    item->setData(Qt::UserRole, ID);
    if (Select) Lbx_DicLanguages->setCurrentItem(item);
}

QList<quint16> TDlgSelDicLang::ListedIDs() const
{
    QList<quint16> ids;
    for (int i = 0; i < Lbx_DicLanguages->count(); ++i)
        ids << quint16(Lbx_DicLanguages->item(i)->data(Qt::UserRole).toUInt());
    return ids;
}

// Returns -1 when no row is current. The signed, wider result type keeps that value apart from all
// 16-bit language ids, so callers must test for it before they narrow the result.
qint32 TDlgSelDicLang::SelectedID() const
{
    const QListWidgetItem* item = Lbx_DicLanguages->currentItem();
    return item ? qint32(item->data(Qt::UserRole).toUInt()) : -1;
}

void TDlgSelDicLang::UpdateButtons()
{
    const qint32 id = SelectedID();
    // The default language cannot be removed nor made the default again.
    const bool other = FMayEdit && id >= 0 && quint16(id) != FDefaultID;
    SB_Delete->setEnabled(other);
    // A language added in this dialog has nothing in the dictionary yet, since the actions are
    // still waiting. It can therefore be removed again, but not made the default or used as the
    // source of a copy.
    spd_SetDefault->setEnabled(other && !FAddedIds.contains(quint16(id)));
    spd_Copy->setEnabled(FMayEdit && id >= 0 && !FAddedIds.contains(quint16(id)));
    spd_CopyCodeDefLong->setEnabled(FMayEdit && id >= 0 && FDictionary &&
                                    FDictionary->HasDifferentResourceLanguage(quint16(id)));
}

// Gives the catalogue languages that are neither listed nor added, sorted by name without regard
// to case. A language removed in this dialog has lost its row and is offered again.
QList<quint16> TDlgSelDicLang::OfferedIDs() const
{
    const QList<quint16> listed = ListedIDs();
    QList<quint16> ids;
    const TYClass_TranslationTypes& types = DicDlgTypes();
    for (int i = 0; i < types.Count(); ++i)
        if (const TYClass_TranslationType* t = types.Type(i);
            t && !listed.contains(t->TranslationID()) && !FAddedIds.contains(t->TranslationID()))
            ids << t->TranslationID();
    std::stable_sort(ids.begin(), ids.end(), [&types](quint16 A, quint16 B) {
        return types.GetTypeName(A).compare(types.GetTypeName(B), Qt::CaseInsensitive) < 0;
    });
    return ids;
}

// Opens the choice just below the button At. The index starts at -1, so an accepted choice without
// a selection is refused like a cancelled one. Chosen is written only when the result is true.
bool TDlgSelDicLang::Choose(quint32 CaptionID, const QList<quint16>& IDs, QWidget* At, quint16& Chosen)
{
    QStringList names;
    for (quint16 id : IDs)
        names << DicDlgTypes().GetTypeName(id);
    int index = -1;
    const QPoint point = At->mapToGlobal(QPoint(0, At->height()));
    const bool ok = ChooseName ? ChooseName(CaptionID, names, index, point)
                               : ChooseNameDlg(CaptionID, names, index, point);
    if (!ok || index < 0 || index >= IDs.size()) return false;
    Chosen = IDs.at(index);
    return true;
}

void TDlgSelDicLang::SB_AddClick()
{
    quint16 id = 0;
    if (!FMayEdit || !Choose(5728, OfferedIDs(), SB_Add, id)) return;
    FAddedIds << id;
    // Taking a removed language back clears its deletion mark, but the earlier Remove action stays
    // in the list. Apply therefore still calls RemoveLanguage for it, and the language starts
    // again without its former texts.
    FDeletedIDs.removeAll(id);
    FActions << TDicLanguageAction{TDicLanguageAction::Add, 0, id};
    AddListItem(id, true);
    UpdateButtons();
}

void TDlgSelDicLang::SB_DeleteClick()
{
    const qint32 id = SelectedID();
    // The default language is refused here as well, so the rule does not depend on the button
    // state.
    if (!FMayEdit || id < 0 || quint16(id) == FDefaultID) return;
    const QString name = DicDlgTypes().GetTypeName(id);
    if (AskMessageDlg(GetResStringFmt(2559, {u'"' + name + u'"'}), GetResString(10014),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) != mrYes)
        return;
    // removeAll returns how many entries it removed. Zero means the language was not added in this
    // dialog but came from the dictionary, and only then is it noted as deleted.
    if (!FAddedIds.removeAll(quint16(id))) FDeletedIDs << quint16(id);
    // Recorded for newly added languages too: an earlier Duplicate action may fill this one during
    // the replay, and the Remove after it takes it out again.
    FActions << TDicLanguageAction{TDicLanguageAction::Remove, 0, quint16(id)};
    // Deleting a list item also takes it out of its list widget. The id has to be read before this
    // point.
    delete Lbx_DicLanguages->currentItem();
    UpdateButtons();
}

void TDlgSelDicLang::spd_CopyClick()
{
    const qint32 from = SelectedID();
    quint16 id = 0;
    if (!FMayEdit || from < 0 || !Choose(5728, OfferedIDs(), spd_Copy, id)) return;
    // Kept until OK like the other changes: Cancel leaves the dictionary as it was.
    FActions << TDicLanguageAction{TDicLanguageAction::Duplicate, quint16(from), id};
    // The target counts as added, so it cannot be chosen twice, and it cannot become the default
    // or the source of a further copy while the dialog is open.
    FAddedIds << id;
    AddListItem(id, true);
    UpdateButtons();
}

void TDlgSelDicLang::spd_SetDefaultClick()
{
    const qint32 id = SelectedID();
    if (!FMayEdit || id < 0 || quint16(id) == FDefaultID) return;
    FActions << TDicLanguageAction{TDicLanguageAction::SetDefault, 0, quint16(id)};
    // Moving the id at once lets the former default be removed in the same session and protects
    // the new one.
    FDefaultID = quint16(id);
    UpdateButtons();
}

// Offers as targets the languages of those definitions that the dictionary reports as different
// for the selected one. Several definitions can share a language, so each id is listed once. The
// copying itself waits for Apply.
void TDlgSelDicLang::spd_CopyCodeDefLongClick()
{
    const qint32 from = SelectedID();
    if (!FMayEdit || from < 0 || !FDictionary) return;
    QList<TYClass_DictionaryCodeDef*> defs;
    FDictionary->GetDifferentResourceLanguageList(quint16(from), defs);
    QList<quint16> ids;
    for (const TYClass_DictionaryCodeDef* def : defs)
        if (!ids.contains(def->ClassLanguage())) ids << def->ClassLanguage();
    quint16 to = 0;
    if (!Choose(7977, ids, spd_CopyCodeDefLong, to)) return;
    FActions << TDicLanguageAction{TDicLanguageAction::CopyTexts, quint16(from), to};
    ShowMessageDlg(GetResString(1043), GetResString(9366), mtConfirmation);
}

// Replays the actions in the order of the clicks, which matters: if the user made 5 the default
// and then removed the old default 7, the change of default must come before the removal. It works
// on its arguments alone and does not need the dialog.
void TDlgSelDicLang::Apply(TYClass_Dictionary& Dictionary, const QList<TDicLanguageAction>& Actions)
{
    for (const TDicLanguageAction& a : Actions) {
        switch (a.Kind) {
        case TDicLanguageAction::Add: break;  // the editor shows the new column; texts make it stay
        case TDicLanguageAction::Remove: Dictionary.RemoveLanguage(a.To); break;
        case TDicLanguageAction::Duplicate: Dictionary.CopyLanguage(a.From, a.To); break;
        case TDicLanguageAction::SetDefault: Dictionary.ChangeDefaultLanguage(a.To); break;
        case TDicLanguageAction::CopyTexts: Dictionary.CopyResLanguage(a.From, a.To); break;
        }
    }
    // The language list is prepared once after all actions, so that Languages, which SetupEdits
    // reads, follows the changed codes.
    if (TYClass_DictionaryCodes* codes = Dictionary.Codes()) codes->PrepareLanguageList();
}

// ---- Code types -----------------------------------------------------------------------------------

TDLG_DicEdit_CodeTypes::TDLG_DicEdit_CodeTypes(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_DicEdit_CodeTypes"));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs);
    auto* page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("Typen"));
    tabs->addTab(page, GetResString(2675));
    auto* grid = new QGridLayout(page);
    // These arrays run parallel. The index 0 to 2 is also the list number that View, TypeList and
    // the click handlers use, so the order must agree in all of them.
    const quint32 captions[] = {2811, 2813, 2814};
    const char* views[] = {"ViewTyp", "ViewUeb", "ViewAtt"};
    QListWidget** lists[] = {&ViewTyp, &ViewUeb, &ViewAtt};
    QToolButton** plus[] = {&BtTypPlus, &BtUebPlus, &BtAttPlus};
    QToolButton** minus[] = {&BtTypMin, &BtUebMin, &BtAttMin};
    const char* plusNames[] = {"BtTypPlus", "BtUebPlus", "BtAttPlus"};
    const char* minusNames[] = {"BtTypMin", "BtUebMin", "BtAttMin"};
    for (int i = 0; i < 3; ++i) {
        // Each list spans two grid columns, with its plus button below the left one and its minus
        // button below the right one. List 2 lies in columns 4 and 5.
        grid->addWidget(new QLabel(GetResString(captions[i]), page), 0, i * 2, 1, 2);
        *lists[i] = new QListWidget(page);
        (*lists[i])->setObjectName(QString::fromLatin1(views[i]));
        grid->addWidget(*lists[i], 1, i * 2, 1, 2);
        *plus[i] = DicDlgGlyphButton(page, plusNames[i], 0, 2811);
        *minus[i] = DicDlgGlyphButton(page, minusNames[i], 1, 2811);
        grid->addWidget(*plus[i], 2, i * 2);
        grid->addWidget(*minus[i], 2, i * 2 + 1);
        connect(*plus[i], &QToolButton::clicked, this, DicDlgGuarded([this, i] { PlusClick(i); }));
        connect(*minus[i], &QToolButton::clicked, this, DicDlgGuarded([this, i] { MinusClick(i); }));
    }
    layout->addLayout(DicDlgOkCancel(this, BtOK, BtCancel));
    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
}

TDLG_DicEdit_CodeTypes::~TDLG_DicEdit_CodeTypes() = default;

// Edits a copy of Types_, so Cancel needs no undo. The dictionary is kept by pointer and must
// outlive the dialog. A dictionary that does not allow code changes can still be viewed, with the
// buttons disabled.
void TDLG_DicEdit_CodeTypes::Prepare(const TYClass_Dictionary& Dictionary, const QString& Title,
                                     const TYClass_DictionaryCodeTypes& Types_)
{
    Dic = &Dictionary;
    CTypes = TY_Quarvo::CreateRoot<TYClass_DictionaryCodeTypes>();
    CTypes->AssignClass(&Types_);
    CTypesChange = false;
    setWindowTitle(GetResString(2675) + QStringLiteral(" : ") + Title);
    const bool change = Dictionary.Description()->AllowCodeChange();
    for (QToolButton* b : {BtTypPlus, BtTypMin, BtUebPlus, BtUebMin, BtAttPlus, BtAttMin})
        b->setEnabled(change);
    for (int i = 0; i < 3; ++i)
        Refill(i);
}

QListWidget* TDLG_DicEdit_CodeTypes::View(int List) const
{
    return List == 0 ? ViewTyp : List == 1 ? ViewUeb : ViewAtt;
}

// Rebuilds one list from the ids in the working copy. Text i belongs to id i, and the row keeps
// that id because MinusClick deletes by id and not by text. The size test covers a text without an
// id.
void TDLG_DicEdit_CodeTypes::Refill(int List)
{
    QListWidget* view = View(List);
    view->clear();
    const TYClass_IDList* ids = CTypes ? CTypes->TypeList(List) : nullptr;
    if (!ids || !Dic) return;
    QList<quint32> values = ids->IDs();
    QStringList texts;
    Dic->TYPES_GetTypeList(values, texts, true);
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new QListWidgetItem(texts.at(i), view);
        if (i < values.size()) item->setData(Qt::UserRole, values.at(i));
    }
}

QStringList TDLG_DicEdit_CodeTypes::ListTexts(int List) const
{
    QStringList out;
    for (int i = 0; i < View(List)->count(); ++i)
        out << View(List)->item(i)->text();
    return out;
}

// Offers the dictionary's type names and adds the id of the chosen one to the working copy. The
// permission is tested again here and not left to the disabled buttons. Nothing changes if the
// choice is cancelled or the name is not found.
void TDLG_DicEdit_CodeTypes::PlusClick(int List)
{
    if (!Dic || !Dic->Description()->AllowCodeChange()) return;
    QStringList names;
    const TYClass_DictionaryTypeParams* params = Dic->TypeParams();
    for (int i = 0; params && i < params->Count(); ++i)
        names << params->TypeParam(i)->TypeName();
    QString name;
    const bool ok = ChooseType ? ChooseType(names, name) : SelectDescriptorDlg(names, 2811, name);
    if (!ok) return;
    const TYClass_DictionaryTypeParam* chosen = params->FindParamByTypeName(name);
    if (!chosen) return;
    TYClass_IDList* ids = CTypes->TypeList(List);
    // A type may stand in a list once. A second attempt gives a warning and does not count as a
    // change.
    if (ids->HasID(chosen->TypeID())) {
        ShowMessageDlg(GetResString(2812), GetResString(2811), mtWarning);
        return;
    }
    ids->AddID(chosen->TypeID());
    CTypesChange = true;
    Refill(List);
}

void TDLG_DicEdit_CodeTypes::MinusClick(int List)
{
    if (!Dic || !Dic->Description()->AllowCodeChange()) return;
    const QListWidgetItem* item = View(List)->currentItem();
    if (!item) return;
    // The change is marked only if an id was really deleted. Refill destroys the row that item
    // points to, so item must not be used after it.
    if (CTypes->TypeList(List)->DeleteID(item->data(Qt::UserRole).toUInt())) {
        CTypesChange = true;
        Refill(List);
    }
}

// True needs both OK and a change, so callers can take it as the sign to store something. The flag
// is not reset: adding a type and removing it again still counts as a change.
bool ShowDicCodeTypesDlg(const TYClass_Dictionary& Dictionary, const QString& Title,
                         TYClass_DictionaryCodeTypes& Types_)
{
    TDLG_DicEdit_CodeTypes dialog(QApplication::activeWindow());
    dialog.Prepare(Dictionary, Title, Types_);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted || !dialog.CTypesChange) return false;
    Types_.AssignClass(dialog.CTypes.get());
    return true;
}

// ---- Tree -----------------------------------------------------------------------------------------

TShowDicTree::TShowDicTree(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("ShowDicTree"));
    setWindowTitle(GetResString(2802));
    resize(520, 560);
    auto* layout = new QVBoxLayout(this);
    TVPanel = new QWidget(this);
    TVPanel->setObjectName(QStringLiteral("TVPanel"));
    auto* panel = new QVBoxLayout(TVPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    DictionaryView = new TQuarvoCxTreeList(TVPanel);
    DictionaryView->setObjectName(QStringLiteral("DictionaryView"));
    DictionaryView->SimpleView();
    DictionaryView->AddColumn(1778, 50);
    DictionaryView->AddColumn(1798, 50);
    // Auto width: both columns share the list's width.
    DictionaryView->header()->setStretchLastSection(false);
    DictionaryView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    DictionaryView->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    panel->addWidget(DictionaryView);
    layout->addWidget(TVPanel, 1);
    auto* row = new QHBoxLayout;
    BTEdit = new QPushButton(GetResString(5851) + QStringLiteral("..."), this);
    BTEdit->setObjectName(QStringLiteral("BTEdit"));
    ButtonOK = new QPushButton(GetResString(2730), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    row->addWidget(BTEdit);
    row->addStretch(1);
    row->addWidget(ButtonOK);
    layout->addLayout(row);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BTEdit, &QPushButton::clicked, this, DicDlgGuarded([this] { BTEditClick(); }));
}

TShowDicTree::~TShowDicTree() = default;

// The first call builds the tree; later calls only exchange the dictionary and set the edit
// button. Editing needs both the caller's permission and a dictionary that allows code changes.
void TShowDicTree::Prepare(TYClass_Dictionary& Dictionary_, bool MayEdit)
{
    Dictionary = &Dictionary_;
    BTEdit->setEnabled(MayEdit && Dictionary_.Description()->AllowCodeChange());
    if (FirstActivate) {
        FirstActivate = false;
        BuildTree();
    }
}

// Generates a fresh tree in the current resource language and fills the view from it, so no node
// from before an edit remains. Without a dictionary the view is built from an empty tree.
void TShowDicTree::BuildTree()
{
    QuarvoTree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    if (Dictionary) Dictionary->TREE_GenTree(*QuarvoTree, nullptr, CurrentResourceLanguage());
    DictionaryView->BuildFromQuarvoTree(QuarvoTree.get(),
                                        TreeBuildOption(ytbo_NameDescriptor) | TreeBuildOption(ytbo_DescTab));
    // Class nodes bold in navy, the others bold.
    QFont bold = DictionaryView->font();
    bold.setBold(true);
    // A std::function, because the lambda calls itself by name. Children decide the colour: a
    // class node without any is shown like a code.
    std::function<void(QTreeWidgetItem*)> mark = [&](QTreeWidgetItem* Item) {
        Item->setFont(0, bold);
        if (Item->childCount() > 0) Item->setForeground(0, QColor(0, 0, 128));
        for (int i = 0; i < Item->childCount(); ++i)
            mark(Item->child(i));
    };
    for (int i = 0; i < DictionaryView->topLevelItemCount(); ++i)
        mark(DictionaryView->topLevelItem(i));
    // Opens the top level only, so its direct children are visible and deeper levels stay closed.
    DictionaryView->expandToDepth(0);
}

// The property dialog gets the dictionary's own root node, not a copy. The view is rebuilt even
// after a cancelled edit. DicChanged is set but not cleared here, so one accepted edit counts
// although a later one is cancelled.
void TShowDicTree::BTEditClick()
{
    if (!Dictionary || !Dictionary->DictionaryTree()) return;
    TY_Quarvo* root = Dictionary->DictionaryTree()->RootNode();
    const QString caption = Dictionary->Description()->DisplayName();
    const bool ok = EditRoot ? EditRoot(root, caption)
                             : ShowPropertiesDlg(root, caption, nullptr, GetCenterPos(), ewpt_Center,
                                                 TPropertyEditOptions(0), 700, 550, 300, nullptr);
    if (ok) DicChanged = true;
    BuildTree();
}

// The result of exec is ignored, since accepted edits are already in the dictionary however the
// window is closed. Changed is overwritten in either case, also with false.
void ShowDicTreeDlg(TYClass_Dictionary& Dictionary, bool& Changed, QPoint At)
{
    TShowDicTree dialog(QApplication::activeWindow());
    dialog.Prepare(Dictionary, QuarvoSystemEditMode());
    dialog.MoveToPosition(At, ewpt_TopLeft);
    dialog.exec();
    Changed = dialog.DicChanged;
}

// ---- Fill sign ------------------------------------------------------------------------------------

TDlgWbSigParam::TDlgWbSigParam(QWidget* Parent) : TQuarvoEnterDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgWbSigParam"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);
    auto* gbSign = new QGroupBox(GetResString(1070), this);
    gbSign->setObjectName(QStringLiteral("GBSignatur"));
    auto* sign = new QVBoxLayout(gbSign);
    PNSignDesc = new QWidget(gbSign);
    PNSignDesc->setObjectName(QStringLiteral("PNSignDesc"));
    auto* desc = new QHBoxLayout(PNSignDesc);
    desc->setContentsMargins(0, 0, 0, 0);
    CBSignTabs = new QComboBox(PNSignDesc);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    desc->addWidget(CBSignTabs);
    sign->addWidget(PNSignDesc);
    PNSignCombi = new QWidget(gbSign);
    PNSignCombi->setObjectName(QStringLiteral("PNSignCombi"));
    auto* combi = new QHBoxLayout(PNSignCombi);
    combi->setContentsMargins(0, 0, 0, 0);
    // Radio buttons exclude each other within one parent. These two sit in PNSignCombi and the
    // three colour modes in the fill group, so choosing a colour mode does not disturb the choice
    // of the sign.
    RBSign1 = new QRadioButton(QStringLiteral("&1."), PNSignCombi);
    RBSign1->setObjectName(QStringLiteral("RBSign1"));
    RBSign2 = new QRadioButton(QStringLiteral("&2."), PNSignCombi);
    RBSign2->setObjectName(QStringLiteral("RBSign2"));
    RBSign1->setChecked(true);
    combi->addWidget(RBSign1);
    combi->addWidget(RBSign2);
    combi->addStretch(1);
    sign->addWidget(PNSignCombi);
    SignBox = new TSignBox(gbSign);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->setMinimumSize(320, 200);
    SignBox->SetColRowCnt(5, 3);
    sign->addWidget(SignBox, 1);
    left->addWidget(gbSign, 1);

    auto* gbFill = new QGroupBox(GetResString(1075), this);
    gbFill->setObjectName(QStringLiteral("GBFillColor"));
    auto* fill = new QGridLayout(gbFill);
    SColorBox = new TSignBox(gbFill);
    SColorBox->setObjectName(QStringLiteral("SColorBox"));
    SColorBox->setMinimumSize(200, 60);
    SColorBox->SetShowNames(false);
    SColorBox->SetColRowCnt(8, 2);
    SColorBox->SetSgnStyle(sbsColor);
    SColorBox->SetLabCaption(GetResString(1024));
    fill->addWidget(SColorBox, 0, 0, 1, 3);
    RBFCSign = new QRadioButton(GetResString(1076), gbFill);
    RBFCSign->setObjectName(QStringLiteral("RBFCSign"));
    RBFCBack = new QRadioButton(GetResString(1009), gbFill);
    RBFCBack->setObjectName(QStringLiteral("RBFCBack"));
    RBFCDef = new QRadioButton(GetResString(1077), gbFill);
    RBFCDef->setObjectName(QStringLiteral("RBFCDef"));
    fill->addWidget(RBFCSign, 1, 0);
    fill->addWidget(RBFCBack, 1, 1);
    fill->addWidget(RBFCDef, 1, 2);
    SBtnMore = new QPushButton(GetResString(1013), gbFill);
    SBtnMore->setObjectName(QStringLiteral("SBtnMore"));
    cbx_Transparent = new QCheckBox(GetResString(1011), gbFill);
    cbx_Transparent->setObjectName(QStringLiteral("cbx_Transparent"));
    fill->addWidget(SBtnMore, 2, 0);
    fill->addWidget(cbx_Transparent, 2, 1, 1, 2);
    left->addWidget(gbFill);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* gbMon = new QGroupBox(GetResString(1028), this);
    gbMon->setObjectName(QStringLiteral("GBMonitor"));
    auto* mon = new QVBoxLayout(gbMon);
    MonBox = new TDictionarySignPreview(gbMon);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setFixedSize(180, 180);
    // Draws from WorkDP at paint time, so a change to the record needs no more than
    // MonBox->update() to show in the preview.
    MonBox->DrawPreview = [this](TQuarvoDC& DC, const QRect& Rect) {
        if (TSGN_SgnReg* signs = QuarvoSgnReg())
            signs->ShowCodeEditSign(DC, Rect, WorkDP, WorkDP.SignTab, 200);
    };
    mon->addWidget(MonBox);
    right->addWidget(gbMon);
    right->addStretch(1);
    BtOK = new QPushButton(GetResString(1559), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setDefault(true);
    BtCancel = new QPushButton(GetResString(1560), this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtHelp = new QPushButton(GetResString(2684), this);
    BtHelp->setObjectName(QStringLiteral("BtHelp"));
    right->addWidget(BtOK);
    right->addWidget(BtCancel);
    right->addWidget(BtHelp);
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(3061); });
    connect(SignBox, &TSignBox::OnSgnChange, this,
            DicDlgGuarded([this] { SignBoxChange(SignBox->SgnIndex()); }));
    // Uses clicked and not toggled: setChecked does not emit clicked, so Prepare and the other
    // methods can set the radio buttons without running these handlers.
    connect(RBSign1, &QRadioButton::clicked, this, [this] { RBSignClick(1); });
    connect(RBSign2, &QRadioButton::clicked, this, [this] { RBSignClick(2); });
    connect(RBFCSign, &QRadioButton::clicked, this, [this] { ColourModeClick(0); });
    connect(RBFCBack, &QRadioButton::clicked, this, [this] { ColourModeClick(1); });
    connect(RBFCDef, &QRadioButton::clicked, this, [this] { ColourModeClick(2); });
    connect(SColorBox, &TSignBox::OnSgnChange, this, [this] { SColorBoxChange(SColorBox->SgnIndex()); });
    connect(SBtnMore, &QPushButton::clicked, this, DicDlgGuarded([this] { SBtnMoreClick(); }));
    // textActivated comes from the user's choice and not from setCurrentIndex, so filling the
    // combo box in Prepare loads no sign library.
    connect(CBSignTabs, &QComboBox::textActivated, this,
            DicDlgGuarded([this] { CBSignTabsChange(CBSignTabs->currentText()); }));
    connect(cbx_Transparent, &QCheckBox::toggled, this, [this](bool On) {
        // toggled is also emitted by setChecked, so this handler needs the filling flag.
        if (IFillMod) return;
        WorkDP.Transparent = On;
        MonBox->update();
    });
}

// Copies the sign into WorkDP, which all handlers change and the preview draws; the caller's
// record is untouched. IFillMod stays set for the whole filling, so that selections made here are
// not taken for the user's.
void TDlgWbSigParam::Prepare(const TCodeEditSign& Sign, const QString& Caption, bool ShowHelp,
                             bool AllowSelectTable, bool ShowTables)
{
    IFillMod = true;
    WorkDP = Sign;
    ShowTabs = ShowTables;
    AllowSelect = AllowSelectTable;
    setWindowTitle(Caption);
    BtHelp->setVisible(ShowHelp);
    TSGN_SgnReg* signs = QuarvoSgnReg();
    // The table choice and the choice between first and second sign exclude each other: with
    // ShowTables the dialog has no way to pick a second sign.
    PNSignDesc->setVisible(ShowTabs);
    PNSignCombi->setVisible(!ShowTabs);
    if (ShowTabs) {
        CBSignTabs->clear();
        if (signs) CBSignTabs->addItems(signs->SGN_List());
        // A table that the registry does not list is added, so the combo box can still show what
        // the record holds. The match ignores case.
        if (CBSignTabs->findText(WorkDP.SignTab, Qt::MatchFixedString) < 0)
            CBSignTabs->addItem(WorkDP.SignTab);
        CBSignTabs->setCurrentIndex(CBSignTabs->findText(WorkDP.SignTab, Qt::MatchFixedString));
        CBSignTabs->setEnabled(AllowSelect);
    }
    SignBox->SetSgnStyle(sbsVector);
    SignBox->SetSignTable(WorkDP.SignTab);
    if (signs) SignBox->SetSgnIndex(signs->GetSignIndexByNumber(WorkDP.SignTab, quint16(WorkDP.SignNr1)));
    // The default mode is chosen only when both colours equal those of the sign in the library. If
    // just one matches, or the sign is not found, the background mode is chosen and the colours
    // remain free.
    bool standard = false;
    if (signs && WorkDP.SignNr1 > 0)
        if (const TYClass_BasicSign* s = signs->GetSignByNumber(WorkDP.SignTab, quint16(WorkDP.SignNr1)))
            standard = s->BKColor() == WorkDP.BackCol && s->SYColor() == WorkDP.PenCol;
    (standard ? RBFCDef : RBFCBack)->setChecked(true);
    cbx_Transparent->setChecked(WorkDP.Transparent);
    // Acts on the record already while opening: a second sign beside a first one that permits none
    // is cleared in WorkDP.
    ApplySecondSignRule();
    ShowColours();
    IFillMod = false;
}

// A first sign of the two additive draw types cannot carry a second one. Without a registry or a
// first sign nothing forbids it. The upper limit guards the cast to 16 bits, where 65537 would
// become 1 and ask about another sign.
bool TDlgWbSigParam::SecondSignAllowed() const
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs || WorkDP.SignNr1 <= 0 || WorkDP.SignNr1 > 65535) return true;
    const TSgnDrawType type = signs->GetSignTypeByNumber(WorkDP.SignTab, quint16(WorkDP.SignNr1));
    return type != SgnAddA && type != SgnAddB;
}

// Must run after each change of the first sign. Where no second sign is permitted it also clears
// the stored number, since a disabled button alone would leave the old one in the result. The
// selection returns to the first sign, so the next click in the box goes there.
void TDlgWbSigParam::ApplySecondSignRule()
{
    if (SecondSignAllowed()) {
        RBSign2->setEnabled(true);
        return;
    }
    WorkDP.SignNr2 = 0;
    RBSign2->setEnabled(false);
    if (RBSign2->isChecked()) RBSign1->setChecked(true);
}

// Overwrites both colours with those of the first sign in the library. Colours chosen freely
// before are lost and do not return when the mode is changed back. If the sign is not found, both
// stay.
void TDlgWbSigParam::TakeDefaultColours()
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs || WorkDP.SignNr1 <= 0) return;
    if (const TYClass_BasicSign* s = signs->GetSignByNumber(WorkDP.SignTab, quint16(WorkDP.SignNr1))) {
        WorkDP.BackCol = s->BKColor();
        WorkDP.PenCol = s->SYColor();
    }
}

// Brings the colour box in line with the mode and WorkDP. Pen and background are looked up in
// different colour tables, and SColorBoxChange must read from the same ones, or an index would
// stand for another colour. In default mode the box and the button are disabled.
void TDlgWbSigParam::ShowColours()
{
    // The former value is put back instead of false, so a caller that is itself filling, such as
    // Prepare, keeps its guard.
    const bool wasFill = IFillMod;
    IFillMod = true;
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (RBFCSign->isChecked()) {
        SColorBox->SetColrTable(QString());
        if (signs) SColorBox->SetSgnIndex(signs->GetColorIndexByColor(QString(), WorkDP.PenCol));
    } else {
        SColorBox->SetColrTable(WorkDP.SignTab);
        if (signs) SColorBox->SetSgnIndex(signs->GetColorIndexByColor(WorkDP.SignTab, WorkDP.BackCol));
    }
    const bool free = !RBFCDef->isChecked();
    SColorBox->setEnabled(free);
    SBtnMore->setEnabled(free);
    IFillMod = wasFill;
    MonBox->update();
}

// Turns the index in the box into a sign number and stores it as first or second sign. A negative
// number means there is no sign at that place, and the record stays. The colours belong to the
// first sign, so a new second one leaves them alone.
void TDlgWbSigParam::SignBoxChange(int Index)
{
    if (IFillMod) return;
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    const int number = signs->GetSignNumberByIndex(WorkDP.SignTab, Index);
    if (number < 0) return;
    if (RBSign2->isChecked() && RBSign2->isEnabled()) {
        WorkDP.SignNr2 = number;
    } else {
        WorkDP.SignNr1 = number;
        ApplySecondSignRule();
        // The default colours must be in WorkDP before ShowColours, which selects and draws what
        // it finds there.
        if (RBFCDef->isChecked()) TakeDefaultColours();
        ShowColours();
    }
    MonBox->update();
}

// Moves the selection in the box to the sign already stored for the chosen place. The flag keeps
// this move from coming back through SignBoxChange as a new choice.
void TDlgWbSigParam::RBSignClick(int Which)
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    const bool wasFill = IFillMod;
    IFillMod = true;
    SignBox->SetSgnIndex(
        signs->GetSignIndexByNumber(WorkDP.SignTab, quint16(Which == 2 ? WorkDP.SignNr2 : WorkDP.SignNr1)));
    IFillMod = wasFill;
}

// Mode 0 is the pen, 1 the background and 2 the default colours. The button is checked here too,
// so a direct call has the same effect as a click.
void TDlgWbSigParam::ColourModeClick(int Mode)
{
    (Mode == 0 ? RBFCSign : Mode == 1 ? RBFCBack : RBFCDef)->setChecked(true);
    if (Mode == 2) TakeDefaultColours();
    ShowColours();
}

void TDlgWbSigParam::SColorBoxChange(int Index)
{
    if (IFillMod || RBFCDef->isChecked()) return;
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    if (RBFCSign->isChecked())
        WorkDP.PenCol = signs->GetColorByIndex(QString(), Index);
    else
        WorkDP.BackCol = signs->GetColorByIndex(WorkDP.SignTab, Index);
    MonBox->update();
}

void TDlgWbSigParam::SBtnMoreClick()
{
    if (RBFCDef->isChecked()) return;
    // The reference picks the field by mode, and the dialog works on a separate value, so a
    // cancelled choice leaves the record as it was.
    quint32& colour = RBFCSign->isChecked() ? WorkDP.PenCol : WorkDP.BackCol;
    quint32 chosen = colour;
    const bool ok = ChooseColour ? ChooseColour(chosen) : ChooseColorDlg(this, chosen);
    if (!ok) return;
    colour = chosen;
    ShowColours();
    BtOK->setFocus();
}

// Loads the new library before anything is changed, so a failure leaves record and sign box on the
// old table. After a success the numbers are reset, because a sign number has meaning only within
// its table.
void TDlgWbSigParam::CBSignTabsChange(const QString& Table)
{
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs || Table == WorkDP.SignTab) return;
    const QString old = WorkDP.SignTab;
    try {
        signs->LoadSignLib(Table, false);
    } catch (...) {
        // The previous table stays, in the record and the list.
        WorkDP.SignTab = old;
        // Sets the combo box back without its signals. The exception then goes on to the guarded
        // connection, which reports it.
        const QSignalBlocker block(CBSignTabs);
        CBSignTabs->setCurrentIndex(CBSignTabs->findText(old, Qt::MatchFixedString));
        throw;
    }
    WorkDP.SignTab = Table;
    WorkDP.SignNr1 = 0;
    WorkDP.SignNr2 = 0;
    IFillMod = true;
    SignBox->SetSignTable(Table);
    SignBox->SetSgnIndex(0);
    RBFCDef->setChecked(true);
    // Must be cleared before the next call, since SignBoxChange returns at once while it is set
    // and the first sign would stay 0. With the default mode checked, that call also takes the new
    // sign's colours.
    IFillMod = false;
    SignBoxChange(0);
}

// A second sign is drawn over a first one, so without a first sign its number is dropped. Nothing
// is refused here.
bool TDlgWbSigParam::TryAccept()
{
    if (WorkDP.SignNr1 == 0) WorkDP.SignNr2 = 0;
    return true;
}

bool ShowDictionarySignDlg(TCodeEditSign& Sign, QPoint At, const QString& Caption, bool ShowHelp,
                           bool AllowSelectTable, bool ShowTables)
{
    TDlgWbSigParam dialog(QApplication::activeWindow());
    dialog.Prepare(Sign, Caption, ShowHelp, AllowSelectTable, ShowTables);
    dialog.MoveToPosition(At, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    Sign = dialog.WorkDP;
    return true;
}

// The dialog gets a local copy of the colour, and Colour is written only after OK. The sixteen
// custom colours start as white, are set up at the first call and are shared by all later ones.
bool ChooseColorDlg(QWidget* Owner, quint32& Colour)
{
    // The custom colours stay for the run, as the system dialog keeps them.
    static std::array<TWinColor, 16> custom = [] {
        std::array<TWinColor, 16> c{};
        c.fill(kWinWhite);
        return c;
    }();
    TWinColor colour = Colour;
    if (!RunQuarvoColorDialog(Owner, colour, custom)) return false;
    Colour = colour;
    return true;
}

// ---- Usage ----------------------------------------------------------------------------------------

TDlgShowDictionaryUsage::TDlgShowDictionaryUsage(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgShowDictionaryUsage"));
    setWindowTitle(GetResString(4129));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    LBName = new QLabel(this);
    LBName->setObjectName(QStringLiteral("LBName"));
    layout->addWidget(LBName);
    PNTree = new QWidget(this);
    PNTree->setObjectName(QStringLiteral("PNTree"));
    auto* panel = new QVBoxLayout(PNTree);
    panel->setContentsMargins(0, 0, 0, 0);
    UsageTree = new TQuarvoCxTreeList(PNTree);
    UsageTree->setObjectName(QStringLiteral("UsageTree"));
    UsageTree->SimpleView();
    UsageTree->AddColumn(8724, -1);
    UsageTree->AddColumn(3669, 30);
    // Auto width: the names take what the descriptors leave.
    UsageTree->header()->setStretchLastSection(false);
    UsageTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    UsageTree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    panel->addWidget(UsageTree);
    layout->addWidget(PNTree, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ButtonClose = new QPushButton(GetResString(3195), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    row->addWidget(ButtonClose);
    layout->addLayout(row);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

TDlgShowDictionaryUsage::~TDlgShowDictionaryUsage() = default;

// Falls back to the program's measurement description when none is given. A description builds the
// usage tree itself and receives Definitions, possibly null; without one, the object type
// definitions build it from the descriptor, with the given ones taking precedence over the global
// ones. If none of these exist, the dialog shows an empty tree.
void TDlgShowDictionaryUsage::Prepare(const TYClass_DictionaryRegistrationItem& Item,
                                      const TYClass_MeasurementDescription* Description,
                                      const TYClass_ObjectTypeDefinitions* Definitions)
{
    DicRegItem = &Item;
    LBName->setText(GetResString(5832) + QStringLiteral(": ") + Item.DisplayNameCLDefault());
    Tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    if (!Description) Description = QuarvoMeasurementDescription();
    if (Description)
        Description->DICT_DictionaryUsageTree(&Item, *Tree, false, Definitions);
    else if (const TYClass_ObjectTypeDefinitions* defs =
                 Definitions ? Definitions : QuarvoObjectTypeDefinitions())
        defs->DICT_DictionaryUsageTree(Item.Descriptor(), *Tree);
    UsageTree->BuildFromQuarvoTree(Tree.get(), TreeBuildOption(ytbo_NameDescriptor));
    UsageTree->expandAll();
}

void ShowDictionaryUsageDlg(const TYClass_DictionaryRegistrationItem& Item)
{
    TDlgShowDictionaryUsage dialog(QApplication::activeWindow());
    dialog.Prepare(Item);
    dialog.MoveToParentCenter();
    dialog.exec();
}
