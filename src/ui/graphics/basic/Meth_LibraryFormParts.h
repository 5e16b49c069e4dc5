// What the library forms share: the OK and Cancel row, and a handler whose
// failure goes to the program's error dialog (their head is the method
// form's, TQuarvoMethodForm::AddMethodHead).
#pragma once

#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

inline constexpr int kLibraryFormWidth = 385;

inline void AddLibraryFormButtons(QWidget* Form, QVBoxLayout* Layout, QPushButton*& OK, QPushButton*& Cancel)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    OK = new QPushButton(Form);
    OK->setDefault(true);
    Cancel = new QPushButton(Form);
    row->addWidget(OK);
    row->addWidget(Cancel);
    Layout->addLayout(row);
}

template <class Handler>
inline void ConnectGuarded(QPushButton* Button, QObject* Context, Handler H)
{
    QObject::connect(Button, &QPushButton::clicked, Context, [H] {
        try {
            H();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

inline QPixmap LibraryMethodImage(int Index)
{
    return GlobalImageListsCreated() ? QuarvoImages(qil_Methods).Pixmap(Index) : QPixmap();
}
