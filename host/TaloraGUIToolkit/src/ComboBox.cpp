/*
 * Appends combo box items with a key and, when it is valid, an extra value on the new last item.
 */
#include "TaloraGUIToolkit/ComboBox.h"

namespace TaloraGUIToolkit {

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CComboBox::AddItem(const QString& text, const QString& key, const QVariant& extra)
{
    addItem(text, key);
    if (extra.isValid())
        setItemData(count() - 1, extra, Qt::UserRole + 1);
}

} // namespace TaloraGUIToolkit
