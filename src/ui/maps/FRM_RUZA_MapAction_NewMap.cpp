/*
 * Holds two independent widgets that hand their work to an action and show the outcome in their
 * own controls. The first passes a name and a background choice to its action, then reports the
 * new ID by signal or the refusal as text. The second redraws itself from the action's cache
 * database in Refresh(), which runs at construction, on a new action and after clearing.
 */
#include "ui/maps/FRM_RUZA_MapAction_NewMap.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TYFRM_RUZA_MapAction_NewMap::TYFRM_RUZA_MapAction_NewMap(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QFormLayout(this);
    Edit_Name = new QLineEdit(this);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    Edit_Name->setText(GetResString(10234));
    layout->addRow(GetResString(1087), Edit_Name);
    Check_UseOSM = new QCheckBox(GetResString(10237), this);
    Check_UseOSM->setObjectName(QStringLiteral("Check_UseOSM"));
    Check_UseOSM->setChecked(true);
    layout->addRow(Check_UseOSM);
    Btn_Create = new QPushButton(GetResString(1722), this);
    layout->addRow(Btn_Create);
    LB_Message = new QLabel(this);
    LB_Message->setWordWrap(true);
    layout->addRow(LB_Message);
    connect(Btn_Create, &QPushButton::clicked, this, &TYFRM_RUZA_MapAction_NewMap::CreateMap);
}

bool TYFRM_RUZA_MapAction_NewMap::CreateMap()
{
    // Clears the refusal of an earlier attempt, so a success or a quiet failure doesn't leave it
    // standing.
    LB_Message->clear();
    if (!FAction) return false;
    try {
        const qint32 id = FAction->NewMapAndOpen(Edit_Name->text(), Check_UseOSM->isChecked());
        // An ID of zero or less counts as not created: no signal and no message, just false.
        if (id <= 0) return false;
        emit mapCreated(id);
        return true;
    } catch (const EQuarvoError& e) {
        // The single errors win, one per line; the general message stands in when there are none.
        LB_Message->setText(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n')));
        return false;
    }
}

TYFRM_RUZA_MapAction_HandleCache::TYFRM_RUZA_MapAction_HandleCache(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    LB_StorageSize = new QLabel(this);
    LB_StoragePath = new QLabel(this);
    LB_StoragePath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    List_Layers = new QListWidget(this);
    Btn_ClearAll = new QPushButton(GetResString(8882), this);
    layout->addWidget(LB_StorageSize);
    layout->addWidget(LB_StoragePath);
    layout->addWidget(List_Layers, 1);
    layout->addWidget(Btn_ClearAll);
    connect(Btn_ClearAll, &QPushButton::clicked, this, &TYFRM_RUZA_MapAction_HandleCache::ClearAll);
    // FAction is still null here, so this puts the frame in its no-cache state with Btn_ClearAll
    // disabled.
    Refresh();
}

void TYFRM_RUZA_MapAction_HandleCache::SetAction(TYClass_RUZA_MapAction_HandleCache* Action)
{
    FAction = Action;
    Refresh();
}

void TYFRM_RUZA_MapAction_HandleCache::Refresh()
{
    List_Layers->clear();
    TMapCacheDatabase* cache = FAction ? FAction->CacheDatabase() : nullptr;
    // -1 stands for a missing cache, so it shares the branch for a negative size; that branch
    // shows the path only when there is a cache.
    const qint64 size = cache ? cache->StorageSize() : -1;
    if (!cache || size < 0) {
        LB_StorageSize->setText(GetResString(10353));
        LB_StoragePath->setText(cache ? QDir::toNativeSeparators(cache->StorageFileName()) : QString());
        Btn_ClearAll->setEnabled(false);
        return;
    }
    LB_StorageSize->setText(GetResStringFmt(10352, {QLocale::system().formattedDataSize(size)}));
    LB_StoragePath->setText(QDir::toNativeSeparators(cache->StorageFileName()));
    try {
        cache->ReloadLayerStatistics();
        for (const TLayerStatistic& layer : cache->LayerStatistics())
            List_Layers->addItem(
                QStringLiteral("%1  %2  %3").arg(layer.Name, layer.CreatorMap, layer.Created));
    } catch (const EQuarvoError& e) {
        // The failure appears as a row of the list; the size and path set above remain.
        List_Layers->addItem(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char(' ')));
    }
    Btn_ClearAll->setEnabled(List_Layers->count() > 0);
}

void TYFRM_RUZA_MapAction_HandleCache::ClearAll()
{
    // Without an action or a cache nothing is cleared, yet the display is still refreshed.
    if (TMapCacheDatabase* cache = FAction ? FAction->CacheDatabase() : nullptr) cache->ClearAll();
    Refresh();
}
