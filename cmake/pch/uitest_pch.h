// Precompiled header of the widget libraries' test binaries: the test
// binaries' common headers and the Qt Widgets headers their tests share.
// Keep it to headers that change never.
#pragma once
#include "test_pch.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
