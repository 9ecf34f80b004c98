-- A small demo set: six drugs with a row in every table, so that every query of the
-- program returns something. Demo data, not for clinical use. Line breaks in texts are
-- CR LF, as the stored texts of the drug database have them.

INSERT INTO versionInfo (version, build, copyright)
VALUES ('1.0', '1', 'DXO demo drug data. Not for clinical use.');

INSERT INTO animalSizes (Animal_Size, Sequencer) VALUES
  ('Small Animal', 1),
  ('Large Animal', 2);

INSERT INTO animalTypes (Animal_Type, Animal_Size, Sequencer) VALUES
  ('General', 'Small Animal', 0),
  ('Dog', 'Small Animal', 1),
  ('Cat', 'Small Animal', 2),
  ('Horse', 'Large Animal', 3),
  ('Cattle', 'Large Animal', 4);

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES
  (1, 'Amoxicillin',
   'Aminopenicillin antibiotic. Bactericidal: binds penicillin-binding proteins and stops bacterial cell wall synthesis. Broken down by beta-lactamases.',
   'Infections by susceptible bacteria, such as skin, soft tissue and urinary tract infections.', ''),
  (2, 'Carprofen',
   'Nonsteroidal anti-inflammatory drug of the propionic acid class. Inhibits cyclooxygenase, with a preference for COX-2, and so reduces prostaglandin synthesis.',
   'Pain and inflammation of osteoarthritis in dogs; pain after surgery.', ''),
  (3, 'Prednisolone',
   'Glucocorticoid of intermediate duration. Anti-inflammatory and, at higher doses, immunosuppressive.',
   'Inflammatory and allergic conditions; immune-mediated diseases.', ''),
  (4, 'Ivermectin',
   'Macrocyclic lactone (avermectin). Opens glutamate-gated chloride channels of nerve and muscle cells of nematodes and arthropods, which paralyses them.',
   'Heartworm prevention in dogs and cats; roundworms, lungworms, lice and mites in cattle, sheep and swine; strongyles and bots in horses.',
   'Check the breed and MDR1 (ABCB1) status before giving a dog more than the heartworm-preventive dose.'),
  (5, 'Furosemide',
   'Loop diuretic. Blocks sodium, potassium and chloride reabsorption in the thick ascending limb of the loop of Henle.',
   'Oedema and congestive heart failure.', ''),
  (6, 'Gentamicin',
   'Aminoglycoside antibiotic. Bactericidal: binds the 30S ribosomal subunit and disturbs protein synthesis. Mainly active against aerobic Gram-negative bacteria.',
   'Serious Gram-negative infections; topical and ophthalmic infections.', '');

INSERT INTO brandNames (DrugID, Brand_Name) VALUES
  (1, 'Amoxil'),
  (1, 'Amoxi-Tabs'),
  (2, 'Rimadyl'),
  (4, 'Heartgard'),
  (4, 'Ivomec'),
  (5, 'Lasix'),
  (5, 'Salix'),
  (6, 'Gentocin');

INSERT INTO categories (CategoryID, Category) VALUES
  (1, 'Antibiotics'),
  (2, 'Penicillins'),
  (3, 'Aminoglycosides'),
  (4, 'Nonsteroidal Anti-inflammatory Drugs'),
  (5, 'Corticosteroids'),
  (6, 'Antiparasitics'),
  (7, 'Loop Diuretics');

INSERT INTO drugsToCategories (DrugID, CategoryID) VALUES
  (1, 1), (1, 2),
  (2, 4),
  (3, 5),
  (4, 6),
  (5, 7),
  (6, 1), (6, 3);

INSERT INTO bodySystems (Body_SystemID, Body_System) VALUES
  (1, 'Cardiovascular'),
  (2, 'Integumentary'),
  (3, 'Musculoskeletal'),
  (4, 'Urinary');

INSERT INTO drugsToBodySystems (DrugID, Body_SystemID) VALUES
  (1, 2), (1, 4),
  (2, 3),
  (3, 2), (3, 3),
  (4, 1), (4, 2),
  (5, 1), (5, 4),
  (6, 4);

INSERT INTO dosages (DrugID, Animal_Type, Animal_Size, Dosage_Info) VALUES
  (1, 'Dog', 'Small Animal', '11-22 mg/kg PO every 8-12 hours.'),
  (1, 'Cat', 'Small Animal', '11-22 mg/kg PO every 8-12 hours.'),
  (2, 'Dog', 'Small Animal', '4.4 mg/kg PO once daily, or 2.2 mg/kg PO every 12 hours.'),
  (3, 'Dog', 'Small Animal', 'Anti-inflammatory: 0.5-1 mg/kg PO daily.' || char(13, 10) || 'Taper to the lowest dose that works.'),
  (3, 'Cat', 'Small Animal', 'Anti-inflammatory: 1-2 mg/kg PO daily.' || char(13, 10) || 'Taper to the lowest dose that works.'),
  (4, 'Dog', 'Small Animal', 'Heartworm prevention: 6 micrograms/kg PO once a month.'),
  (4, 'Horse', 'Large Animal', '0.2 mg/kg PO (oral paste) once.'),
  (4, 'Cattle', 'Large Animal', '0.2 mg/kg SC once.'),
  (5, 'Dog', 'Small Animal', 'Congestive heart failure: 1-4 mg/kg PO, IV or IM every 8-12 hours, adjusted to effect.'),
  (6, 'Dog', 'Small Animal', '9-14 mg/kg IV, IM or SC once every 24 hours.'),
  (6, 'Cat', 'Small Animal', '5-8 mg/kg IV, IM or SC once every 24 hours.');

INSERT INTO adverseEffects (DrugID, Animal_Type, Animal_Size, Adverse_Effects) VALUES
  (1, 'General', 'Small Animal', 'Vomiting, diarrhoea or loss of appetite. Allergic reactions are uncommon.'),
  (2, 'Dog', 'Small Animal', 'Vomiting, diarrhoea, gastrointestinal ulceration. Rarely liver or kidney injury.'),
  (3, 'General', 'Small Animal', 'More thirst, urination and appetite.' || char(13, 10) || 'Long use can cause iatrogenic hyperadrenocorticism and suppress the adrenal glands.'),
  (4, 'Dog', 'Small Animal', 'In dogs with the MDR1 mutation, high doses cause ataxia, tremors, dilated pupils, blindness and coma.'),
  (5, 'General', 'Small Animal', 'Dehydration and losses of potassium and other electrolytes.'),
  (6, 'General', 'Small Animal', 'Kidney injury; damage to hearing and balance.');

INSERT INTO contraindications (DrugID, Animal_Type, Animal_Size, ContraIndications) VALUES
  (1, 'General', 'Small Animal', 'Known allergy to penicillins.'),
  (2, 'Dog', 'Small Animal', 'Known allergy to carprofen; bleeding disorders; gastrointestinal ulceration.'),
  (3, 'General', 'Small Animal', 'Systemic fungal infections.'),
  (4, 'Dog', 'Small Animal', 'Doses above heartworm prevention in dogs with the MDR1 mutation, common in Collies and related breeds.'),
  (5, 'General', 'Small Animal', 'Anuria; severe dehydration or electrolyte depletion.'),
  (6, 'General', 'Small Animal', 'Kidney disease; dehydration.');

INSERT INTO clientInfo (DrugID, Animal_Type, Animal_Size, Client_Info) VALUES
  (1, 'General', 'General', 'Give every dose until the course is finished, even if your pet seems better.' || char(13, 10) || 'It may be given with food.'),
  (2, 'Dog', 'Small Animal', 'Give with food. Stop the medicine and call us if your dog vomits, has black or tarry stools, or stops eating.'),
  (3, 'General', 'Small Animal', 'Your pet may drink, urinate and eat more. Do not stop the medicine suddenly; we will tell you how to lower the dose.'),
  (4, 'General', 'Large Animal', 'Follow the withdrawal times on the label before the milk or meat of a treated animal is used.'),
  (5, 'General', 'Small Animal', 'Your pet will urinate more. Keep fresh water available at all times.'),
  (6, 'General', 'General', 'Your veterinarian will give this medicine and may check kidney values during treatment.');

INSERT INTO drugForms (DrugID, Target, Forms) VALUES
  (1, 'Veterinary', 'Tablets; oral suspension'),
  (1, 'Human', 'Capsules; tablets; oral suspension'),
  (2, 'Veterinary', 'Tablets; chewable tablets; injection'),
  (2, 'Human', 'None'),
  (3, 'Veterinary', 'Tablets'),
  (3, 'Human', 'Tablets; oral solution'),
  (4, 'Veterinary', 'Chewable tablets; injection; oral paste; pour-on'),
  (4, 'Human', 'Tablets'),
  (5, 'Veterinary', 'Tablets; injection'),
  (5, 'Human', 'Tablets; oral solution; injection'),
  (6, 'Veterinary', 'Injection; ophthalmic and topical preparations'),
  (6, 'Human', 'Injection; ophthalmic and topical preparations');

INSERT INTO interactionsDrugToDrug (DrugID, Interacting_DrugID, Interaction_Info) VALUES
  (2, 3, 'An NSAID given with a corticosteroid greatly raises the risk of gastrointestinal ulceration and bleeding. Avoid the combination.'),
  (3, 2, 'A corticosteroid given with an NSAID greatly raises the risk of gastrointestinal ulceration and bleeding. Avoid the combination.'),
  (5, 6, 'Furosemide can increase the kidney and ear toxicity of aminoglycosides, most of all in dehydrated animals.'),
  (6, 5, 'Loop diuretics can increase the kidney and ear toxicity of gentamicin, most of all in dehydrated animals.');

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info) VALUES
  (2, 4, 'Do not give two NSAIDs together: the risk of gastrointestinal and kidney injury adds up.'),
  (2, 5, 'Corticosteroids with an NSAID raise the risk of gastrointestinal ulceration.'),
  (6, 7, 'Loop diuretics can increase aminoglycoside toxicity to the kidneys and ears.');

INSERT INTO generalInteractionMsgs (DrugID, DrugInteractions) VALUES
  (1, ''),
  (2, 'Use with care together with other drugs that are highly bound to plasma proteins, and with drugs that can harm the kidneys.');

INSERT INTO washout_Periods (DrugID, Washout_Period, Comments) VALUES
  (2, 7, 'A washout of several days (commonly 5 to 7) is advised before another NSAID or a corticosteroid is started.');

-- 2: effective, 1: partly effective, 0: not effective.
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Dogs_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Heartworm (prevention)', 2),
  ('Fleas', 0);
ALTER TABLE Cats_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Cats_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Heartworm (prevention)', 2);
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Cattle_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Gastrointestinal roundworms', 2),
  ('Lungworms', 2),
  ('Sucking lice', 2),
  ('Liver flukes', 0);
ALTER TABLE Horses_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Horses_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Large strongyles', 2),
  ('Bots', 2),
  ('Tapeworms', 0);
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Sheep_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Gastrointestinal roundworms', 2);
ALTER TABLE Swine_Parasite_Chart ADD COLUMN "Ivermectin" INTEGER;
INSERT INTO Swine_Parasite_Chart (Parasite, "Ivermectin") VALUES
  ('Roundworms', 2),
  ('Sarcoptic mange', 2);
INSERT INTO Poultry_Parasite_Chart (Parasite) VALUES
  ('Roundworms');
