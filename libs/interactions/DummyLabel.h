#pragma once

#include "ObjectFactory.h"
#include "ProgressLabel.h"

// A progress label that shows nothing: the caption is dropped when set and reads as "".
// Programmatic identifier "KORIAX.DummyLabel".
class DummyLabel : public FactoryObject, public ProgressLabel {
public:
    QString Caption() const override { return QString(); }
    void setCaption(const QString &Capt) override { Q_UNUSED(Capt); }
    void Refresh() override {}
};
