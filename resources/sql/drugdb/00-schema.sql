-- The drug database (QEL.mde). Every text column compares without regard to case, as the
-- statements expect; the column order of each table is the order its readers rely on.

CREATE TABLE drugs (
  DrugID INTEGER PRIMARY KEY,
  Generic_Name TEXT COLLATE NOCASE,
  Pharmacology TEXT COLLATE NOCASE,
  Indications TEXT COLLATE NOCASE,
  Comments TEXT COLLATE NOCASE
);
CREATE INDEX drugs_Generic_Name ON drugs (Generic_Name);

CREATE TABLE brandNames (
  DrugID INTEGER,
  Brand_Name TEXT COLLATE NOCASE
);
CREATE INDEX brandNames_DrugID ON brandNames (DrugID);
CREATE INDEX brandNames_Brand_Name ON brandNames (Brand_Name);

CREATE TABLE categories (
  CategoryID INTEGER PRIMARY KEY,
  Category TEXT COLLATE NOCASE
);
CREATE INDEX categories_Category ON categories (Category);

CREATE TABLE drugsToCategories (
  DrugID INTEGER,
  CategoryID INTEGER
);
CREATE INDEX drugsToCategories_DrugID ON drugsToCategories (DrugID);
CREATE INDEX drugsToCategories_CategoryID ON drugsToCategories (CategoryID);

CREATE TABLE bodySystems (
  Body_SystemID INTEGER PRIMARY KEY,
  Body_System TEXT COLLATE NOCASE
);

CREATE TABLE drugsToBodySystems (
  DrugID INTEGER,
  Body_SystemID INTEGER
);
CREATE INDEX drugsToBodySystems_DrugID ON drugsToBodySystems (DrugID);
CREATE INDEX drugsToBodySystems_Body_SystemID ON drugsToBodySystems (Body_SystemID);

CREATE TABLE animalSizes (
  Animal_Size TEXT COLLATE NOCASE PRIMARY KEY,
  Sequencer INTEGER
);

CREATE TABLE animalTypes (
  Animal_Type TEXT COLLATE NOCASE PRIMARY KEY,
  Animal_Size TEXT COLLATE NOCASE,
  Sequencer INTEGER
);

CREATE TABLE adverseEffects (
  DrugID INTEGER,
  Animal_Type TEXT COLLATE NOCASE,
  Animal_Size TEXT COLLATE NOCASE,
  Adverse_Effects TEXT COLLATE NOCASE
);
CREATE INDEX adverseEffects_DrugID ON adverseEffects (DrugID);

CREATE TABLE contraindications (
  DrugID INTEGER,
  Animal_Type TEXT COLLATE NOCASE,
  Animal_Size TEXT COLLATE NOCASE,
  ContraIndications TEXT COLLATE NOCASE
);
CREATE INDEX contraindications_DrugID ON contraindications (DrugID);

CREATE TABLE dosages (
  DrugID INTEGER,
  Animal_Type TEXT COLLATE NOCASE,
  Animal_Size TEXT COLLATE NOCASE,
  Dosage_Info TEXT COLLATE NOCASE
);
CREATE INDEX dosages_DrugID ON dosages (DrugID);

CREATE TABLE clientInfo (
  DrugID INTEGER,
  Animal_Type TEXT COLLATE NOCASE,
  Animal_Size TEXT COLLATE NOCASE,
  Client_Info TEXT COLLATE NOCASE
);
CREATE INDEX clientInfo_DrugID ON clientInfo (DrugID);

CREATE TABLE drugForms (
  DrugID INTEGER,
  Target TEXT COLLATE NOCASE,
  Forms TEXT COLLATE NOCASE
);
CREATE INDEX drugForms_DrugID ON drugForms (DrugID);

CREATE TABLE interactionsDrugToDrug (
  DrugID INTEGER,
  Interacting_DrugID INTEGER,
  Interaction_Info TEXT COLLATE NOCASE
);
CREATE INDEX interactionsDrugToDrug_DrugID ON interactionsDrugToDrug (DrugID, Interacting_DrugID);

CREATE TABLE interactionsDrugToCategory (
  DrugID INTEGER,
  Interacting_CategoryID INTEGER,
  Interaction_Info TEXT COLLATE NOCASE
);
CREATE INDEX interactionsDrugToCategory_DrugID ON interactionsDrugToCategory (DrugID, Interacting_CategoryID);

CREATE TABLE generalInteractionMsgs (
  DrugID INTEGER,
  DrugInteractions TEXT COLLATE NOCASE
);
CREATE INDEX generalInteractionMsgs_DrugID ON generalInteractionMsgs (DrugID);

-- Washout_Period in whole days.
CREATE TABLE washout_Periods (
  DrugID INTEGER,
  Washout_Period INTEGER,
  Comments TEXT COLLATE NOCASE
);
CREATE INDEX washout_Periods_DrugID ON washout_Periods (DrugID);

-- The first row is the version record; all three are texts ("2.60" stays "2.60").
CREATE TABLE versionInfo (
  version TEXT COLLATE NOCASE,
  build TEXT COLLATE NOCASE,
  copyright TEXT COLLATE NOCASE
);

-- Antiparasitic charts: a row per parasite in stored order, then one column per drug,
-- named as the chart shows the drug, holding 0, 1 or 2. The content adds the drug columns.
CREATE TABLE Cats_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Cattle_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Dogs_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Horses_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Poultry_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Sheep_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
CREATE TABLE Swine_Parasite_Chart (Parasite TEXT COLLATE NOCASE);
