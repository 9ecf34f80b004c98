/*
 * Registers the category list, whose query runs once when the object is made.
 */
#include "Category.h"

DXO_REGISTER_CLASS("KORLISTS.Category", Category);

Category::Category() : FixedList(QStringLiteral("Select CategoryID, Category From categories Order By Category")) {}
