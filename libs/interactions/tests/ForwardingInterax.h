#pragma once

#include "IInterax.h"
#include "ObjectFactory.h"

// A stand-in checker for tests that watch what a window hands the engine: every check goes on
// to a real checker of class `Real`, whose results it gives back. A subclass overrides the two
// Interax calls to record them and passes them on to m_real.
template <typename Real>
class ForwardingInterax : public FactoryObject, public IInterax {
public:
    void InteraxI(const QString &drugIDs, qint16 &n, const QString &ClassCode, const QString &dates) override
    {
        m_real.InteraxI(drugIDs, n, ClassCode, dates);
    }
    QStringList InteraxGeneralRslt() const override { return m_real.InteraxGeneralRslt(); }
    QStringList InteraxDrugRslt() const override { return m_real.InteraxDrugRslt(); }
    QStringList InteraxCategoryRslt() const override { return m_real.InteraxCategoryRslt(); }
    QList<qint16> InteraxCategoryIDRslt() const override { return m_real.InteraxCategoryIDRslt(); }
    QList<InteractionLine> ResultLines() const override { return m_real.ResultLines(); }
    QStringList CheckedGenericNames() const override { return m_real.CheckedGenericNames(); }

protected:
    Real m_real;
};
