#pragma once

#include <QComboBox>
#include <QVariant>

namespace TaloraGUIToolkit {

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Adds an item with its display text, its key text (user role) and an
    // extra value kept under the role after it.
    void AddItem(const QString& text, const QString& key, const QVariant& extra = QVariant());
};

} // namespace TaloraGUIToolkit
