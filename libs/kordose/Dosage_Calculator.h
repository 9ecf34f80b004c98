#pragma once

#include "IDosage_Calculator.h"
#include "ObjectFactory.h"

// The dosage-calculation component. Programmatic identifier "KORDOSE.Dosage_Calculator".
//
// Weight in kilograms: pounds × 0.45359237, kilograms, grams ÷ 1000. Per kg the dose in
// milligrams is kg × dose ÷ per; per m² it is BSA × dose ÷ per with BSA = K × kg^(2/3) ÷ 100,
// K 10.0 for a cat and 10.1 otherwise. Tablets = mg ÷ strength; liquid ml = mg × volume ÷
// amount. Every divisor and the weight and dose must be more than 0, or the text says what to
// enter (DosageText); nothing is ever shown as infinite, not-a-number or 0 ml. A value beyond
// single precision raises the overflow error. A unit or form code never set raises error 5.
class Dosage_Calculator : public FactoryObject, public IDosage_Calculator {
public:
    void setWeight(float weight) override { m_weight = weight; }
    void setWeightUnit(int unit) override;
    void setDosageForm(int form) override;
    void setTabletStrength(float milligrams) override { m_tabletStrength = milligrams; }
    void setLiquidAmount(float milligrams) override { m_liquidAmount = milligrams; }
    void setLiquidVolume(float millilitres) override { m_liquidVolume = millilitres; }

    QString CalculateDosage(float dose, float per, bool perSquareMetre, bool isCat) override;

private:
    float m_weight = 0;
    int m_weightUnit = 0;
    int m_dosageForm = 0;
    float m_tabletStrength = 0;
    float m_liquidAmount = 0;
    float m_liquidVolume = 0;
};
