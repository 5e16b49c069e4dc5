// The start page's frames of a new map and of the map cache:
// TYFRM_RUZA_MapAction_NewMap (the name, Check_UseOSM for the OpenStreetMap
// background, the creation with its refusal shown in LB_Message) and
// TYFRM_RUZA_MapAction_HandleCache (LB_StorageSize, LB_StoragePath, the
// cached layers and "Remove all"). Neither owns its action.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TYClass_RUZA_MapAction_HandleCache;
class TYClass_RUZA_MapAction_NewMap;

class TYFRM_RUZA_MapAction_NewMap : public QWidget {
    Q_OBJECT
public:
    explicit TYFRM_RUZA_MapAction_NewMap(QWidget* Parent = nullptr);
    void SetAction(TYClass_RUZA_MapAction_NewMap* Action) { FAction = Action; }
    // The new map of the name; false with the reason in LB_Message.
    bool CreateMap();

    QLineEdit* Edit_Name = nullptr;
    QCheckBox* Check_UseOSM = nullptr;
    QPushButton* Btn_Create = nullptr;
    QLabel* LB_Message = nullptr;

signals:
    void mapCreated(qint32 ADC_ID);

private:
    TYClass_RUZA_MapAction_NewMap* FAction = nullptr;
};

class TYFRM_RUZA_MapAction_HandleCache : public QWidget {
    Q_OBJECT
public:
    explicit TYFRM_RUZA_MapAction_HandleCache(QWidget* Parent = nullptr);
    void SetAction(TYClass_RUZA_MapAction_HandleCache* Action);
    // Shows the cache's size, file and layers as they stand.
    void Refresh();
    // Removes every cached layer, then shows the cache again.
    void ClearAll();

    QLabel* LB_StorageSize = nullptr;
    QLabel* LB_StoragePath = nullptr;
    QListWidget* List_Layers = nullptr;
    QPushButton* Btn_ClearAll = nullptr;

private:
    TYClass_RUZA_MapAction_HandleCache* FAction = nullptr;
};
