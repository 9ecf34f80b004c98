-- The client database (qelclients.mdb), data-model version 2. Every text column compares
-- without regard to case; dates are ISO texts (YYYY-MM-DD); the column order of each table
-- is the order its readers rely on (patientHistory: DrugId third, EndDate fifth).

CREATE TABLE clients (
  Client_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT COLLATE NOCASE,
  Address1 TEXT COLLATE NOCASE,
  Address2 TEXT COLLATE NOCASE,
  City TEXT COLLATE NOCASE,
  State TEXT COLLATE NOCASE,
  ZIP TEXT COLLATE NOCASE,
  Day_Phone TEXT COLLATE NOCASE,
  Evening_Phone TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE
);
CREATE INDEX clients_Name ON clients (Name);

CREATE TABLE patients (
  Patient_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Client_ID INTEGER,
  Patient_Name TEXT COLLATE NOCASE,
  Patient_Type TEXT COLLATE NOCASE,
  Patient_Size TEXT COLLATE NOCASE
);
CREATE INDEX patients_Client_ID ON patients (Client_ID);

CREATE TABLE patientHistory (
  HistoryId INTEGER PRIMARY KEY AUTOINCREMENT,
  PatientId INTEGER,
  DrugId INTEGER,
  StartDate TEXT COLLATE NOCASE CHECK (StartDate IS NULL OR date(StartDate) IS NOT NULL),
  EndDate TEXT COLLATE NOCASE CHECK (EndDate IS NULL OR date(EndDate) IS NOT NULL),
  VetComments TEXT COLLATE NOCASE,
  PrescriptionText TEXT COLLATE NOCASE
);
CREATE INDEX patientHistory_PatientId ON patientHistory (PatientId, DrugId);

-- At most one practice note per drug.
CREATE TABLE vetComments (
  DrugID INTEGER UNIQUE,
  Vet_Comment TEXT COLLATE NOCASE
);

CREATE TABLE DXOData (
  DataModelVersion INTEGER
);

CREATE TABLE TempTbl (
  tempFld TEXT COLLATE NOCASE
);
