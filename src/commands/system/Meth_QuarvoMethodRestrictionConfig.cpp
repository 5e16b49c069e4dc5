/*
 * Lists the methods of the program with the user groups that may see them and lets the user change
 * those groups. PrepareNode fills the list for a system node, typing in the search field rebuilds
 * it, and a double click opens the restrictions of the selected row. The rows hold plain pointers
 * into the program-wide configuration, so its entries must stay alive while they are listed. A
 * confirmed edit refreshes only its row; the configuration file is written by OK.
 */
#include "commands/system/Meth_QuarvoMethodRestrictionConfig.h"

#include "commands/system/Func_SystemLaunchers.h"
#include "core/TY_Resources.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMSY_System.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRestrictionMethodImage = 169;
constexpr int kSearchImage = 322;

}  // namespace

TMeth_QuarvoMethodRestrictionConfig::TMeth_QuarvoMethodRestrictionConfig(QWidget* Parent)
    : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_QuarvoMethodRestrictionConfig"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addWidget(LBHelp, 1);
    layout->addLayout(top);
    auto* search = new QHBoxLayout;
    LB_Search = new QLabel(this);
    Img_Search = new QLabel(this);
    Img_Search->setFixedSize(16, 16);
    Edit_Search = new QLineEdit(this);
    search->addWidget(LB_Search);
    search->addWidget(Img_Search);
    search->addWidget(Edit_Search, 1);
    layout->addLayout(search);
    ListView1 = new QTreeWidget(this);
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels(
        {QStringLiteral("Image"), QStringLiteral("Name"), QStringLiteral("UserGroups")});
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(48, 48));
    ListView1->setColumnWidth(0, 60);
    ListView1->setColumnWidth(2, 150);
    // The name column takes the spare width. The last section must not stretch as well, or the
    // groups column would not keep its 150 pixels.
    ListView1->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListView1->header()->setStretchLastSection(false);
    layout->addWidget(ListView1, 1);
    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(MethodIcon, "MethodIcon");
    name(LBHelp, "LBHelp");
    name(LB_Search, "LB_Search");
    name(Img_Search, "Img_Search");
    name(Edit_Search, "Edit_Search");
    name(ListView1, "ListView1");
    name(ButtonHelp, "ButtonHelp");
    name(ButtonOK, "ButtonOK");

    // FillList compares with upper-case names, so the text is converted here: typing "use" finds
    // "User".
    connect(Edit_Search, &QLineEdit::textChanged, this,
            [this](const QString& Text) { FillList(Text.toUpper()); });
    // A change to no current row is ignored, because FillList resets the selection itself.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Current) {
        if (Current) FSelectedItem = Current;
    });
    // Exceptions are caught inside the slot, as they must not pass through Qt's event handling.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        try {
            EditSelected();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_QuarvoMethodRestrictionConfig::InitMethodForm()
{
    setWindowTitle(GetResString(11080));
    LBHelp->setText(GetResString(11079));
    LB_Search->setText(GetResString(5002) + u':');
    ButtonOK->setText(GetResString(1651));
    ButtonHelp->setText(GetResString(2684));
    Img_Search->setPixmap(QuarvoImages(qil_Properties).Pixmap(kSearchImage));
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(kRestrictionMethodImage));
    resize(579, 817);
}

bool TMeth_QuarvoMethodRestrictionConfig::PrepareNode()
{
    // Without a system node the cast gives null and the window is refused before the list is
    // filled.
    if (!dynamic_cast<TYOMSY_System*>(YOMClass())) return false;
    FillList(QString());
    return true;
}

// Text of the groups column. A missing restrictions object and one that is switched off read the
// same; group names are used only while the restrictions are enabled.
QString TMeth_QuarvoMethodRestrictionConfig::GroupText(const TYClass_MethodRestriction& Restriction)
{
    const TYClass_UserRestrictions* users = Restriction.GetUserRestrictions();
    if (!users || !users->RestrictionsEnabled()) return GetResString(11077);
    // Groups deleted since are not named; with none left nobody may see it.
    const QString names = users->GetUserGroupNamesCommaSeparated();
    return names.isEmpty() ? GetResString(4629) : names;
}

// Gets back the pointer FillList stored in the row. It went in as a void pointer made from this
// exact type, so the cast must name the same type. The row does not own the object.
TYClass_MethodRestriction* TMeth_QuarvoMethodRestrictionConfig::RestrictionOf(const QTreeWidgetItem* Item)
{
    return Item ? static_cast<TYClass_MethodRestriction*>(Item->data(0, Qt::UserRole).value<void*>())
                : nullptr;
}

// Rebuilds all rows. Filter must already be in upper case; an empty one keeps every name.
void TMeth_QuarvoMethodRestrictionConfig::FillList(const QString& Filter)
{
    ListView1->setUpdatesEnabled(false);
    // Reset before clear() deletes the rows, or the member would point to a deleted item.
    FSelectedItem = nullptr;
    ListView1->clear();
    const TYClass_MethodRestrictionConfig* config = QuarvoMethodRestrictionConfig();
    const TYClass_MethodRestrictions* list = config ? config->GetMethodRestrictions() : nullptr;
    const TQuarvoImageList& images = QuarvoImages(qil_Methods);
    // Without a configuration the list is null and the loop does not run, which leaves the window
    // empty.
    for (int i = 0; list && i < list->Count(); ++i) {
        TYClass_MethodRestriction* restriction = list->RestrictionAt(i);
        const QString name = restriction->GetUserClassName();
        if (!Filter.isEmpty() && !name.toUpper().contains(Filter)) continue;
        const qint32 image = restriction->MethodImageIndex();
        // Image 0 keeps a method out of the list. A negative index still gives a row, but without
        // an icon; only a positive one is looked up.
        if (image == 0) continue;
        auto* item = new QTreeWidgetItem(ListView1);
        if (image > 0) item->setIcon(0, images.Icon(image));
        item->setData(0, Qt::UserRole + 1, image);
        item->setText(1, name);
        item->setText(2, GroupText(*restriction));
        item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(restriction));
    }
    ListView1->setUpdatesEnabled(true);
}

void TMeth_QuarvoMethodRestrictionConfig::EditSelected()
{
    TYClass_MethodRestriction* restriction = RestrictionOf(FSelectedItem);
    // Nothing happens without a selected row, for instance right after the filter has changed, or
    // when the entry has no restrictions to edit.
    if (!restriction || !restriction->GetUserRestrictions()) return;
    const bool confirmed = ShowSystemPropertiesDlg(restriction->GetUserRestrictions(),
                                                   GetResString(11053) + u':', mapToGlobal(rect().center()),
                                                   ewpt_Center, TPropertyEditOptions(), 800, 500, 200);
    // Only the cell is rewritten, so the filter, the selection and the scroll position stay as
    // they are.
    if (confirmed) FSelectedItem->setText(2, GroupText(*restriction));
}

void TMeth_QuarvoMethodRestrictionConfig::ButtonOKClick()
{
    // Saved before the window closes: if saving throws, accept() is not reached, the button's
    // handler reports the error and the window stays open.
    TYClass_MethodRestrictionConfig::SaveConfigFile();
    accept();
}
