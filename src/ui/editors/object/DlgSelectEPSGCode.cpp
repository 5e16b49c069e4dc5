/*
 * Lets the user choose a coordinate system and returns its EPSG code, with 0 for none.
 * SelectEPSGCode reads the remembered settings, may answer from them without a dialog, and
 * otherwise collects the systems, passes them to Prepare, runs the dialog and writes the settings
 * back. Easy mode offers one searchable list over all systems, detail mode a radio button and
 * combo box for each kind; both are filled from the same entries. Radio changes go through
 * UpdateModes, which ends in UpdateOK, and ButtonOKClick reads the result from the mode that is
 * active.
 */
#include "ui/editors/object/DlgSelectEPSGCode.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The same text is shown in all lists and searched by Edit_SearchChange, so "WGS 84 (EPSG 4326)"
// is found by "wgs" as well as by "4326".
QString EntryText(const TQuarvoCoordSystemEntry& AEntry)
{
    return QStringLiteral("%1 (EPSG %2)").arg(AEntry.Name).arg(AEntry.EPSG);
}

void SortByName(QList<TQuarvoCoordSystemEntry>& AList)
{
    // The sort is stable: entries whose names differ only in case keep their earlier order, which
    // in the combined list is geographic, projected, user.
    std::stable_sort(AList.begin(), AList.end(), [](const auto& A, const auto& B) {
        return QString::compare(A.Name, B.Name, Qt::CaseInsensitive) < 0;
    });
}

// Selects the list's item of the code; false when it has none.
bool SelectCode(QComboBox& AList, int ACode)
{
    // Codes of 0 or less are never looked up, since 0 means that no system is chosen.
    const int index = ACode > 0 ? AList.findData(ACode) : -1;
    if (index < 0) return false;
    AList.setCurrentIndex(index);
    return true;
}

}  // namespace

TDlgSelectEPSGCode::TDlgSelectEPSGCode(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgSelectEPSGCode"));
    LB_Information = new QLabel(this);
    LB_Information->setWordWrap(true);
    RBtn_EasyMode = new QRadioButton(this);
    RBtn_EasyMode->setObjectName(QStringLiteral("RBtn_EasyMode"));
    RBtn_DetailMode = new QRadioButton(this);
    RBtn_DetailMode->setObjectName(QStringLiteral("RBtn_DetailMode"));
    // The mode buttons and the kind buttons get a group each, so that choosing a kind never
    // changes the mode.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RBtn_EasyMode);
    modes->addButton(RBtn_DetailMode);
    // Set before the toggled signals are connected, so no handler runs while controls are still
    // missing; the constructor calls UpdateModes itself at the end.
    RBtn_EasyMode->setChecked(true);

    Panel_EasyMode = new QWidget(this);
    LB_Search = new QLabel(Panel_EasyMode);
    Edit_Search = new QLineEdit(Panel_EasyMode);
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    Edit_Search->setClearButtonEnabled(true);
    // The dialog watches the search field's keys so that Down can lead into the list, see
    // eventFilter.
    Edit_Search->installEventFilter(this);
    LB_Search->setBuddy(Edit_Search);
    ListView_AllSystems = new QListWidget(Panel_EasyMode);
    ListView_AllSystems->setObjectName(QStringLiteral("ListView_AllSystems"));
    ListView_AllSystems->setUniformItemSizes(true);
    auto* easy = new QVBoxLayout(Panel_EasyMode);
    easy->setContentsMargins(0, 0, 0, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(LB_Search);
    search->addWidget(Edit_Search, 1);
    easy->addLayout(search);
    easy->addWidget(ListView_AllSystems, 1);

    Panel_DetailMode = new QWidget(this);
    RBtn_ProjCS = new QRadioButton(Panel_DetailMode);
    RBtn_GeoCS = new QRadioButton(Panel_DetailMode);
    RBtn_UserCS = new QRadioButton(Panel_DetailMode);
    RBtn_UnknownCS = new QRadioButton(Panel_DetailMode);
    Cbx_ProjCS = new QComboBox(Panel_DetailMode);
    Cbx_GeoCS = new QComboBox(Panel_DetailMode);
    Cbx_UserCS = new QComboBox(Panel_DetailMode);
    auto* kinds = new QButtonGroup(this);
    auto* detail = new QGridLayout(Panel_DetailMode);
    detail->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // The three pairs take rows 0 to 2, the button without a list spans both columns of row 3, and
    // row 4 takes the remaining height.
    for (auto [radio, list] : {std::pair{RBtn_ProjCS, Cbx_ProjCS}, std::pair{RBtn_GeoCS, Cbx_GeoCS},
                               std::pair{RBtn_UserCS, Cbx_UserCS}}) {
        kinds->addButton(radio);
        // The width follows a fixed number of characters, so a long system name can't stretch the
        // dialog.
        list->setMinimumContentsLength(40);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        detail->addWidget(radio, row, 0);
        detail->addWidget(list, row++, 1);
        // UpdateOK uses ButtonOK, which is created further down. The lists are still empty here,
        // so no index change can arrive before it exists.
        connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    }
    kinds->addButton(RBtn_UnknownCS);
    detail->addWidget(RBtn_UnknownCS, row++, 0, 1, 2);
    detail->setRowStretch(row, 1);
    detail->setColumnStretch(1, 1);
    RBtn_UnknownCS->setChecked(true);

    Check_DoNotShowAgain = new QCheckBox(this);
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(RBtn_EasyMode);
    modeRow->addWidget(RBtn_DetailMode);
    modeRow->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check_DoNotShowAgain);
    bottom->addStretch();
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB_Information);
    layout->addLayout(modeRow);
    layout->addWidget(Panel_EasyMode, 1);
    layout->addWidget(Panel_DetailMode, 1);
    layout->addLayout(bottom);
    resize(560, 480);
    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { Edit_SearchChange(); });
    connect(ListView_AllSystems, &QListWidget::currentRowChanged, this, [this] { UpdateOK(); });
    connect(ListView_AllSystems, &QListWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    for (QRadioButton* radio :
         {RBtn_EasyMode, RBtn_DetailMode, RBtn_ProjCS, RBtn_GeoCS, RBtn_UserCS, RBtn_UnknownCS})
        connect(radio, &QRadioButton::toggled, this, [this](bool AChecked) {
            // A switch toggles two buttons, one off and one on; reacting only to the one switched
            // on updates the controls once.
            if (AChecked) UpdateModes();
        });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlText();
    UpdateModes();
}

TDlgSelectEPSGCode::~TDlgSelectEPSGCode() = default;

void TDlgSelectEPSGCode::SetControlText()
{
    setWindowTitle(GetResString(8183) + QStringLiteral("..."));
    // A general text; SelectEPSGCode replaces it when its caller's text ID yields one.
    LB_Information->setText(GetResString(8184));
    Check_DoNotShowAgain->setText(GetResString(8185));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    RBtn_ProjCS->setText(GetResString(8447));
    RBtn_GeoCS->setText(GetResString(8448));
    RBtn_UserCS->setText(GetResString(8444));
    RBtn_UnknownCS->setText(GetResString(8449));
    RBtn_EasyMode->setText(GetResString(8450));
    RBtn_DetailMode->setText(GetResString(8451));
    LB_Search->setText(GetResString(5002) + QStringLiteral(":"));
}

// Must run before the dialog is shown, as it fills all lists. The order matters: the lists are
// filled first, then the start code is searched in them, then the controls are brought in line.
void TDlgSelectEPSGCode::Prepare(const QList<TQuarvoCoordSystemEntry>& ASystems,
                                 const QList<TQuarvoCoordSystemEntry>& AUserSystems, int AStartCode,
                                 bool AEasyMode)
{
    // The start code is already the result, so a cancelled dialog still reports it and
    // SelectEPSGCode writes back an unchanged value.
    FEPSGCode = AStartCode;
    FAllSystems.clear();
    for (QComboBox* list : {Cbx_GeoCS, Cbx_ProjCS, Cbx_UserCS})
        list->clear();
    // Catalogue entries of any other kind are left out of both modes. The user's systems come in
    // separately and aren't checked for their kind.
    QList<TQuarvoCoordSystemEntry> geographic, projected;
    for (const TQuarvoCoordSystemEntry& entry : ASystems)
        if (entry.Kind == TQuarvoCoordSystemKind::Geographic)
            geographic << entry;
        else if (entry.Kind == TQuarvoCoordSystemKind::Projected)
            projected << entry;
    QList<TQuarvoCoordSystemEntry> user = AUserSystems;
    for (auto [list, entries] : {std::pair{Cbx_GeoCS, &geographic}, std::pair{Cbx_ProjCS, &projected},
                                 std::pair{Cbx_UserCS, &user}}) {
        SortByName(*entries);
        for (const TQuarvoCoordSystemEntry& entry : *entries)
            list->addItem(EntryText(entry), entry.EPSG);
        if (list->count() > 0) list->setCurrentIndex(0);
        // Appended without removing duplicates: a user system with a code from the catalogue
        // appears twice in the easy list.
        FAllSystems << *entries;
    }
    SortByName(FAllSystems);
    // Fills the easy list, which the search for the start row below depends on.
    Edit_SearchChange();

    // The start code's kind: the first list that has it, else none.
    QRadioButton* kind = RBtn_UnknownCS;
    // If 31467 is in the projected list only, the first call fails, the second selects it and
    // RBtn_ProjCS is checked; the other lists stay on their first entry.
    if (SelectCode(*Cbx_GeoCS, AStartCode))
        kind = RBtn_GeoCS;
    else if (SelectCode(*Cbx_ProjCS, AStartCode))
        kind = RBtn_ProjCS;
    else if (SelectCode(*Cbx_UserCS, AStartCode))
        kind = RBtn_UserCS;
    // The kind is set in easy mode too, so switching to detail mode shows the start code there.
    kind->setChecked(true);
    (AEasyMode ? RBtn_EasyMode : RBtn_DetailMode)->setChecked(true);
    // Only rows that pass the current search can be found. If the start code is unknown, no row is
    // selected here and the user has to pick one.
    if (AEasyMode && kind != RBtn_UnknownCS)
        for (int i = 0; i < ListView_AllSystems->count(); ++i)
            if (ListView_AllSystems->item(i)->data(Qt::UserRole).toInt() == AStartCode) {
                ListView_AllSystems->setCurrentRow(i);
                ListView_AllSystems->scrollToItem(ListView_AllSystems->item(i),
                                                  QAbstractItemView::PositionAtCenter);
                ListView_AllSystems->setFocus();
                break;
            }
    // Called explicitly because checking a button that is already checked emits no toggled signal.
    UpdateModes();
}

bool TDlgSelectEPSGCode::EasyMode() const
{
    return RBtn_EasyMode->isChecked();
}

// Derives visibility and enabled state from the radio buttons alone, so it can be called at any
// time and in any order.
void TDlgSelectEPSGCode::UpdateModes()
{
    Panel_EasyMode->setVisible(RBtn_EasyMode->isChecked());
    Panel_DetailMode->setVisible(RBtn_DetailMode->isChecked());
    Cbx_ProjCS->setEnabled(RBtn_ProjCS->isChecked());
    Cbx_GeoCS->setEnabled(RBtn_GeoCS->isChecked());
    Cbx_UserCS->setEnabled(RBtn_UserCS->isChecked());
    UpdateOK();
}

void TDlgSelectEPSGCode::Edit_SearchChange()
{
    const QString search = Edit_Search->text().trimmed();
    // Rebuilding the list also drops the selection, so after each change of the search text a row
    // has to be chosen again before OK works. An empty search shows all systems.
    ListView_AllSystems->clear();
    for (const TQuarvoCoordSystemEntry& entry : FAllSystems) {
        const QString text = EntryText(entry);
        if (!search.isEmpty() && !text.contains(search, Qt::CaseInsensitive)) continue;
        auto* item = new QListWidgetItem(text, ListView_AllSystems);
        item->setData(Qt::UserRole, entry.EPSG);
    }
    UpdateOK();
}

// Null means that no list applies; UpdateOK and ButtonOKClick both take that as the choice of no
// coordinate system.
QComboBox* TDlgSelectEPSGCode::CheckedList() const
{
    if (RBtn_ProjCS->isChecked()) return Cbx_ProjCS;
    if (RBtn_GeoCS->isChecked()) return Cbx_GeoCS;
    if (RBtn_UserCS->isChecked()) return Cbx_UserCS;
    return nullptr;
}

void TDlgSelectEPSGCode::UpdateOK()
{
    if (RBtn_EasyMode->isChecked()) {
        ButtonOK->setEnabled(ListView_AllSystems->currentItem() != nullptr);
        return;
    }
    // "No co-ordinate system" is a choice of its own: OK then gives 0.
    QComboBox* list = CheckedList();
    // A checked kind whose list is empty has index -1 and keeps OK disabled.
    ButtonOK->setEnabled(!list || list->currentIndex() >= 0);
}

bool TDlgSelectEPSGCode::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Edit_Search && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Down) {
        ListView_AllSystems->setFocus();
        // A row that is already current is kept; otherwise the first one is taken. An empty list
        // just gets the focus.
        if (!ListView_AllSystems->currentItem() && ListView_AllSystems->count() > 0)
            ListView_AllSystems->setCurrentRow(0);
        // The key is used up here and doesn't reach the search field.
        return true;
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDlgSelectEPSGCode::ButtonOKClick()
{
    int code = 0;
    if (RBtn_EasyMode->isChecked()) {
        QListWidgetItem* item = ListView_AllSystems->currentItem();
        // Easy mode has no entry for "no system", so without a row there is nothing to accept and
        // the dialog stays open.
        if (!item) return;
        code = item->data(Qt::UserRole).toInt();
    } else if (QComboBox* list = CheckedList()) {
        if (list->currentIndex() >= 0) code = list->currentData().toInt();
    }
    // Written only on acceptance; until then FEPSGCode holds the start code from Prepare.
    FEPSGCode = code;
    accept();
}

QList<TQuarvoCoordSystemEntry> UserCoordSystems(const IQuarvoEditCoordinateServices& AServices,
                                                const QString& AFolder)
{
    QList<TQuarvoCoordSystemEntry> systems;
    // An empty path would make QDir use the current working directory and list projection files
    // from there.
    if (AFolder.isEmpty()) return systems;
    const QDir folder(AFolder);
    // A projection file is a few lines of WKT; anything larger is no such file.
    constexpr qint64 kMaxProjectionFile = 64 * 1024;
    // Qt matches name filters without regard to case by default, so "zone.prj" is found as well.
    // Subfolders aren't searched.
    for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*.PRJ")}, QDir::Files | QDir::Readable,
                                                      QDir::Name | QDir::IgnoreCase)) {
        // Tested before the file is opened, so a huge file is never read into memory. Exactly
        // 65536 bytes still pass.
        if (info.size() > kMaxProjectionFile) continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        TQuarvoCoordSystemEntry entry;
        entry.EPSG = AServices.IdentifyCoordSystemWKT(QString::fromUtf8(file.readAll()), entry.Name);
        // A file that yields no positive code can't be offered, because the code is what the
        // dialog returns; it is skipped and the others still count.
        if (entry.EPSG <= 0) continue;
        // Only the last suffix is cut off: "zone.3.prj" becomes "zone.3".
        if (entry.Name.isEmpty()) entry.Name = info.completeBaseName();
        entry.Kind = TQuarvoCoordSystemKind::Other;
        systems << entry;
    }
    return systems;
}

// Returns true with ACode set, either from the remembered code or from the dialog. On cancel it
// returns false and leaves ACode alone.
bool SelectEPSGCode(quint32 AInfoTextID, bool AForce, int& ACode)
{
    const int start = RegReadInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), 31467);
    // The remembered "do not show again" applies only to calls that don't force the dialog.
    if (!AForce && !RegReadBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("ShowCSDialog"), true)) {
        ACode = start;
        return true;
    }
    auto dialog = std::make_unique<TDlgSelectEPSGCode>(QApplication::activeWindow());
    QList<TQuarvoCoordSystemEntry> systems, user;
    // Without the services both lists stay empty, and the only choice left is "no system" in
    // detail mode. Without a configuration just the user's systems are missing.
    if (const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices()) {
        systems = services->GetCoordSystemCatalogue();
        if (const TYClass_QuarvoConfig* config = QuarvoConfig())
            user = UserCoordSystems(*services, config->ConfigSystem()->ConfigFolder());
    }
    dialog->Prepare(systems, user, start,
                    RegReadBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EasyMode"), true));
    if (const QString info = GetResString(AInfoTextID); !info.isEmpty())
        dialog->LB_Information->setText(info);
    // A forced dialog appears regardless of this setting, so the box isn't offered there.
    dialog->Check_DoNotShowAgain->setVisible(!AForce);
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    // The closing dialog remembers its state either way.
    RegWriteBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("ShowCSDialog"),
                 !dialog->Check_DoNotShowAgain->isChecked());
    RegWriteInteger(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EPSGCode"), dialog->EPSGCode());
    RegWriteBool(EPSGRegistryKey, EPSGRegistrySection, QStringLiteral("EasyMode"), dialog->EasyMode());
    if (ok) ACode = dialog->EPSGCode();
    return ok;
}
