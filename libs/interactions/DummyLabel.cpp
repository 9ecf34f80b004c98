/*
 * Registers DummyLabel with the object factory under "KORIAX.DummyLabel".
 */
#include "DummyLabel.h"

DXO_REGISTER_CLASS("KORIAX.DummyLabel", DummyLabel);
