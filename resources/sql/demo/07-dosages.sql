-- Demo drug database: dosages by animal size and type.
-- Units: mg/kg = milligrams per kg body weight; mcg/kg = micrograms per kg; PO by mouth,
-- IV intravenous, IM intramuscular, SC subcutaneous. Where a dose is not on a product
-- label in the United States it is marked extra-label. Sample content: check the label
-- and current references before use.

INSERT INTO dosages (DrugID, Animal_Type, Animal_Size, Dosage_Info) VALUES
  -- Amoxicillin
  (1, 'General', 'Small Animal', 'Sporadic bacterial cystitis (dogs and cats): 11 to 15 mg/kg PO every 8 to 12 hours for 3 to 5 days.'),
  (1, 'Dog', 'Small Animal', '11 to 22 mg/kg PO every 8 to 12 hours. Skin and soft tissue infections: continue for 48 hours after the signs resolve.'),
  (1, 'Cat', 'Small Animal', '11 to 22 mg/kg PO every 12 hours.'),
  -- Carprofen
  (2, 'Dog', 'Small Animal', '4.4 mg/kg PO or SC every 24 hours, or 2.2 mg/kg PO every 12 hours.' || char(13, 10) ||
     'Before surgery: give the dose about 2 hours before the procedure.'),
  (2, 'Cat', 'Small Animal', 'Where approved: 4 mg/kg SC or IV once, at the time of surgery. Do not repeat.'),
  -- Prednisolone
  (3, 'General', 'Small Animal', 'Anti-inflammatory: 0.5 to 1 mg/kg PO every 24 hours, then tapered to the lowest effective dose, every other day if possible.' || char(13, 10) ||
     'Immunosuppressive: dogs 2 mg/kg per day PO (in dogs over about 25 kg, 50 to 60 mg/m2 per day instead); cats 2 to 4 mg/kg per day PO; taper over weeks to months once in remission.'),
  (3, 'Dog', 'Small Animal', 'Hypoadrenocorticism (glucocorticoid replacement): 0.1 to 0.2 mg/kg PO every 24 hours, more during illness or stress.'),
  (3, 'Cat', 'Small Animal', 'Feline asthma and inflammatory bowel disease: 1 to 2 mg/kg PO every 12 to 24 hours, then tapered.'),
  (3, 'Horse', 'Large Animal', '0.5 to 2 mg/kg PO every 24 hours (about 1 to 2 mg/kg for equine asthma, 0.5 to 1 mg/kg for allergic skin disease), then tapered.'),
  -- Ivermectin
  (4, 'Dog', 'Small Animal', 'Heartworm prevention: 6 mcg/kg (0.006 mg/kg) PO once a month.' || char(13, 10) ||
     'Extra-label, only in dogs known to be free of the MDR1 mutation: sarcoptic mange 0.2 to 0.4 mg/kg PO or SC every 1 to 2 weeks; generalized demodicosis 0.3 to 0.6 mg/kg PO every 24 hours, starting low and increasing gradually.'),
  (4, 'Cat', 'Small Animal', 'Heartworm prevention: 24 mcg/kg (0.024 mg/kg) PO once a month.'),
  (4, 'Horse', 'Large Animal', '0.2 mg/kg PO (oral paste) once; repeat according to fecal egg counts and the deworming plan.'),
  (4, 'Cattle', 'Large Animal', '0.2 mg/kg SC (injection), or 0.5 mg/kg topically along the back (pour-on).'),
  (4, 'Sheep', 'Large Animal', '0.2 mg/kg PO (oral drench).'),
  (4, 'Pig', 'Large Animal', '0.3 mg/kg SC in the neck.'),
  -- Furosemide
  (5, 'Dog', 'Small Animal', 'Acute pulmonary edema: 2 mg/kg IV or IM, repeated every 1 to 2 hours until breathing improves (no more than about 8 mg/kg in the first 4 hours), or an infusion of 0.66 to 1 mg/kg per hour IV.' || char(13, 10) ||
     'Long-term heart failure: 1 to 4 mg/kg PO every 8 to 24 hours, at the lowest dose that controls the fluid.'),
  (5, 'Cat', 'Small Animal', 'Acute: 1 to 2 mg/kg IV or IM, repeated as needed. Long term: 0.5 to 2 mg/kg PO every 12 to 24 hours.'),
  (5, 'Horse', 'Large Animal', 'Edema: 0.5 to 1 mg/kg IV or IM every 12 to 24 hours.' || char(13, 10) ||
     'Exercise-induced pulmonary hemorrhage: 0.5 to 1 mg/kg IV 4 hours before racing, where the rules allow it.'),
  (5, 'Cattle', 'Large Animal', 'Post-parturient udder edema: 500 mg per cow IV or IM once daily, or 250 mg twice daily.'),
  -- Gentamicin
  (6, 'Dog', 'Small Animal', '6 to 9 mg/kg IV, IM or SC once every 24 hours.'),
  (6, 'Cat', 'Small Animal', '5 to 8 mg/kg IV, IM or SC once every 24 hours.'),
  (6, 'General', 'Small Animal', 'Ophthalmic solution: 1 drop in the affected eye every 6 to 8 hours.'),
  (6, 'Horse', 'Large Animal', 'Adults: 6.6 mg/kg IV or IM once every 24 hours.' || char(13, 10) ||
     'Neonatal foals: 12 mg/kg IV every 24 to 36 hours, guided by trough levels.'),
  -- Amoxicillin-Clavulanate
  (7, 'Dog', 'Small Animal', '13.75 mg/kg (combined) PO every 12 hours; up to 25 mg/kg every 12 hours for more severe infections. Continue for 48 hours after the signs resolve; deep pyoderma usually needs several weeks.'),
  (7, 'Cat', 'Small Animal', '62.5 mg per cat PO every 12 hours, or 12.5 to 25 mg/kg (combined) PO every 12 hours.'),
  -- Cephalexin
  (8, 'Dog', 'Small Animal', '22 to 30 mg/kg PO every 12 hours.' || char(13, 10) ||
     'Pyoderma: continue until the lesions have resolved, then 1 more week (superficial) or 2 more weeks (deep).'),
  (8, 'Cat', 'Small Animal', '22 to 30 mg/kg PO every 12 hours (extra-label).'),
  -- Ceftiofur
  (9, 'Dog', 'Small Animal', 'Ceftiofur sodium, urinary tract infections: 2.2 mg/kg SC every 24 hours for 5 to 14 days.'),
  (9, 'Horse', 'Large Animal', 'Ceftiofur sodium: 2.2 to 4.4 mg/kg IM every 24 hours, continued for 48 hours after the signs resolve (at most 10 days).' || char(13, 10) ||
     'Ceftiofur crystalline free acid: 6.6 mg/kg IM, two doses 4 days apart.'),
  (9, 'Cattle', 'Large Animal', 'Ceftiofur sodium or hydrochloride: 1.1 to 2.2 mg/kg IM or SC every 24 hours for 3 to 5 days (respiratory disease, foot rot); acute metritis 2.2 mg/kg every 24 hours for 5 days.' || char(13, 10) ||
     'Ceftiofur crystalline free acid: 6.6 mg/kg once, SC in the ear as the label shows.'),
  (9, 'Pig', 'Large Animal', 'Ceftiofur sodium or hydrochloride: 3 to 5 mg/kg IM every 24 hours for 3 days. Ceftiofur crystalline free acid: 5 mg/kg IM once.'),
  -- Enrofloxacin
  (10, 'Dog', 'Small Animal', '5 to 20 mg/kg PO once every 24 hours, continued for 2 to 3 days after the signs resolve.'),
  (10, 'Cat', 'Small Animal', '5 mg/kg PO once every 24 hours. Never more than 5 mg/kg per day.'),
  (10, 'Horse', 'Large Animal', 'Extra-label: 5 mg/kg IV or 7.5 mg/kg PO once every 24 hours. Not for foals or growing horses.'),
  (10, 'Cattle', 'Large Animal', 'Bovine respiratory disease (beef and non-lactating dairy cattle): 7.5 to 12.5 mg/kg SC once, or 2.5 to 5 mg/kg SC every 24 hours for 3 to 5 days. No more than 20 mL at one injection site.'),
  (10, 'Pig', 'Large Animal', 'Swine respiratory disease: 7.5 mg/kg IM in the neck once. No more than 5 mL at one injection site.'),
  -- Doxycycline
  (11, 'Dog', 'Small Animal', '5 mg/kg PO every 12 hours or 10 mg/kg PO every 24 hours.' || char(13, 10) ||
     'Ehrlichiosis: 10 mg/kg PO every 24 hours for 28 days. Heartworm treatment (Wolbachia): 10 mg/kg PO every 12 hours for 4 weeks.'),
  (11, 'Cat', 'Small Animal', '5 mg/kg PO every 12 hours or 10 mg/kg PO every 24 hours; follow each dose with water. Hemotropic mycoplasmosis: 10 mg/kg PO every 24 hours for 2 to 4 weeks.'),
  (11, 'Horse', 'Large Animal', 'Extra-label: 10 mg/kg PO every 12 hours. Never give intravenously.'),
  -- Oxytetracycline
  (12, 'General', 'Small Animal', 'Ophthalmic ointment (with polymyxin B): a thin strip in the affected eye 2 to 4 times a day.'),
  (12, 'Horse', 'Large Animal', 'Potomac horse fever: 6.6 mg/kg slowly IV every 24 hours for 5 days.'),
  (12, 'Cattle', 'Large Animal', '6.6 to 11 mg/kg IM, SC or slowly IV every 24 hours for up to 4 days; or the long-acting 200 mg/mL form at 20 mg/kg IM or SC once. No more than 10 mL IM at one site.'),
  (12, 'Pig', 'Large Animal', '6.6 to 11 mg/kg IM every 24 hours; or the long-acting 200 mg/mL form at 20 mg/kg IM once. No more than 5 mL at one site.'),
  -- Trimethoprim-Sulfadiazine
  (13, 'General', 'Small Animal', '15 mg/kg (combined) PO every 12 hours, or 30 mg/kg PO every 24 hours.'),
  (13, 'Horse', 'Large Animal', '24 to 30 mg/kg (combined) PO every 12 hours.'),
  -- Metronidazole
  (14, 'Dog', 'Small Animal', 'Extra-label. Anaerobic infections: 10 to 15 mg/kg PO every 12 hours. Giardiasis: 15 to 25 mg/kg PO every 12 hours for 5 to 8 days.' || char(13, 10) ||
     'Neurotoxicity becomes likely above about 60 mg/kg per day or with long courses.'),
  (14, 'Cat', 'Small Animal', 'Extra-label. Anaerobic infections: 10 to 15 mg/kg PO every 12 hours. Giardiasis: metronidazole benzoate 25 mg/kg PO every 12 hours for 7 days.'),
  (14, 'Horse', 'Large Animal', 'Extra-label: 15 mg/kg PO every 6 to 8 hours or 25 mg/kg PO every 12 hours; it can also be given per rectum.'),
  -- Clindamycin
  (15, 'Dog', 'Small Animal', 'Wounds, abscesses and dental infections: 5.5 to 11 mg/kg PO every 12 hours. Osteomyelitis: 11 to 33 mg/kg PO every 12 hours for at least 28 days.' || char(13, 10) ||
     'Toxoplasmosis or neosporosis: 10 to 12.5 mg/kg PO every 12 hours for 4 weeks.'),
  (15, 'Cat', 'Small Animal', 'Skin and dental infections: 11 to 33 mg/kg PO every 24 hours. Toxoplasmosis: 10 to 12.5 mg/kg PO every 12 hours for 4 weeks.'),
  -- Penicillin G Procaine
  (16, 'Horse', 'Large Animal', '22,000 units/kg IM every 12 hours. Never IV.'),
  (16, 'General', 'Large Animal', 'Cattle, sheep and pigs: label dose 6,600 units/kg IM every 24 hours for up to 4 days. Extra-label doses of 22,000 units/kg IM every 24 hours are widely used for cattle and sheep; they need a much longer withdrawal period.'),
  -- Meloxicam
  (17, 'Dog', 'Small Animal', '0.2 mg/kg PO, IV or SC once on the first day, then 0.1 mg/kg PO every 24 hours.'),
  (17, 'Cat', 'Small Animal', 'Single dose at surgery: 0.3 mg/kg SC (United States label) or 0.2 mg/kg SC.' || char(13, 10) ||
     'Where long-term oral use is approved: 0.1 mg/kg PO on the first day, then 0.05 mg/kg PO every 24 hours at the lowest effective dose.'),
  (17, 'Horse', 'Large Animal', '0.6 mg/kg PO or IV every 24 hours (where approved).'),
  (17, 'Cattle', 'Large Animal', '0.5 mg/kg SC or IV once (where approved).'),
  (17, 'Pig', 'Large Animal', '0.4 mg/kg IM once, repeated after 24 hours if needed (where approved).'),
  -- Robenacoxib
  (18, 'Dog', 'Small Animal', 'Tablets: 1 mg/kg PO every 24 hours (range 1 to 2 mg/kg). Injection: 2 mg/kg SC every 24 hours.'),
  (18, 'Cat', 'Small Animal', 'Tablets: 1 mg/kg PO every 24 hours (range 1 to 2.4 mg/kg). Injection: 2 mg/kg SC every 24 hours.'),
  -- Flunixin Meglumine
  (19, 'Horse', 'Large Animal', '1.1 mg/kg IV or PO every 24 hours for up to 5 days.' || char(13, 10) ||
     'Endotoxemia (anti-endotoxic dose): 0.25 mg/kg IV every 6 to 8 hours.'),
  (19, 'Cattle', 'Large Animal', '1.1 to 2.2 mg/kg slowly IV once a day, or divided into two doses, for up to 3 days. Transdermal pour-on: 3.3 mg/kg along the back once.'),
  (19, 'Pig', 'Large Animal', '2.2 mg/kg IM in the neck once.'),
  -- Phenylbutazone
  (20, 'Horse', 'Large Animal', '4.4 mg/kg PO or IV every 12 hours on the first day, then 2.2 mg/kg every 12 hours for 4 days, then 2.2 mg/kg every 24 hours or every other day at the lowest effective dose. Injection strictly IV.'),
  -- Dexamethasone
  (21, 'General', 'Small Animal', 'Anti-inflammatory: 0.05 to 0.2 mg/kg IV, IM, SC or PO every 24 hours; immunosuppressive doses are about 0.2 to 0.4 mg/kg per day. Taper when used for more than a few days.'),
  (21, 'Dog', 'Small Animal', 'Low-dose dexamethasone suppression test: 0.01 mg/kg IV; cortisol before and 4 and 8 hours after.'),
  (21, 'Cat', 'Small Animal', 'Dexamethasone suppression test: 0.1 mg/kg IV; cortisol before and 4 and 8 hours after.'),
  (21, 'Horse', 'Large Animal', 'Equine asthma: 0.05 to 0.1 mg/kg IV, IM or PO every 24 hours, then tapered.'),
  (21, 'Cattle', 'Large Animal', 'Primary ketosis: 0.02 to 0.04 mg/kg IM or IV once, with glucose treatment.' || char(13, 10) ||
     'Induction of parturition in the last 2 weeks of gestation: 20 to 30 mg per cow IM once; retained fetal membranes are common.'),
  -- Moxidectin
  (22, 'Dog', 'Small Animal', 'Sustained-release injection: 0.17 mg/kg SC every 6 months, or the 12-month product at 0.5 mg/kg SC every 12 months.' || char(13, 10) ||
     'Topical with imidacloprid: at least 2.5 mg/kg moxidectin once a month.'),
  (22, 'Cat', 'Small Animal', 'Topical with imidacloprid: at least 1 mg/kg moxidectin once a month.'),
  (22, 'Horse', 'Large Animal', '0.4 mg/kg PO (oral gel) once.'),
  (22, 'Cattle', 'Large Animal', 'Pour-on: 0.5 mg/kg along the back. Injection: 0.2 mg/kg SC.'),
  (22, 'Sheep', 'Large Animal', '0.2 mg/kg PO (oral drench).'),
  -- Selamectin
  (23, 'General', 'Small Animal', 'At least 6 mg/kg applied to the skin once a month (single-dose tube sized by body weight).'),
  -- Milbemycin Oxime
  (24, 'Dog', 'Small Animal', 'Heartworm prevention and intestinal worms: at least 0.5 mg/kg PO once a month.' || char(13, 10) ||
     'Generalized demodicosis (extra-label): 1 to 2 mg/kg PO every 24 hours until skin scrapings are negative.'),
  (24, 'Cat', 'Small Animal', 'At least 2 mg/kg PO once a month.'),
  -- Fenbendazole
  (25, 'Dog', 'Small Animal', '50 mg/kg PO every 24 hours for 3 consecutive days. Giardiasis: 50 mg/kg PO every 24 hours for 5 days.'),
  (25, 'Cat', 'Small Animal', 'Extra-label: 50 mg/kg PO every 24 hours for 3 to 5 days.'),
  (25, 'Horse', 'Large Animal', 'Strongyles and pinworms: 5 mg/kg PO once. Ascarids: 10 mg/kg PO once.' || char(13, 10) ||
     'Encysted small strongyle larvae: 10 mg/kg PO every 24 hours for 5 days.'),
  (25, 'Cattle', 'Large Animal', '5 mg/kg PO once.'),
  (25, 'Goat', 'Large Animal', '5 mg/kg PO once.'),
  (25, 'Pig', 'Large Animal', '9 mg/kg in total, given in the feed over 3 to 12 days.'),
  (25, 'Poultry', 'Large Animal', 'Chickens: 1 mg/kg per day in the drinking water for 5 consecutive days.'),
  -- Albendazole
  (26, 'Cattle', 'Large Animal', '10 mg/kg PO (drench) once.'),
  (26, 'Sheep', 'Large Animal', '7.5 mg/kg PO (drench) once.'),
  (26, 'Goat', 'Large Animal', 'Adult liver flukes: 10 mg/kg PO (drench) once.'),
  -- Praziquantel
  (27, 'General', 'Small Animal', 'About 5 mg/kg PO, SC or IM once (tablet or injection dosed by weight band); repeat when reinfection occurs.'),
  (27, 'Horse', 'Large Animal', 'Tapeworms: 1 to 2.5 mg/kg PO once, in combination with ivermectin or moxidectin (the dose depends on the product).'),
  -- Pyrantel Pamoate
  (28, 'Dog', 'Small Animal', '5 to 10 mg/kg (pyrantel base) PO once, repeated in 2 to 3 weeks.'),
  (28, 'Cat', 'Small Animal', '10 to 20 mg/kg (pyrantel base) PO once, repeated in 2 to 3 weeks.'),
  (28, 'Horse', 'Large Animal', '6.6 mg/kg (pyrantel base) PO once. Tapeworms: 13.2 mg/kg PO once.'),
  -- Fipronil
  (29, 'Dog', 'Small Animal', 'Spot-on: at least 6.7 mg/kg once a month (pipette sized by body weight). Spray (0.25 percent): 3 to 6 mL/kg over the whole coat.'),
  (29, 'Cat', 'Small Animal', 'Spot-on: one 0.5 mL pipette (50 mg) per cat once a month.'),
  -- Fluralaner
  (30, 'Dog', 'Small Animal', '25 to 56 mg/kg PO with food, or topically, once every 12 weeks.'),
  (30, 'Cat', 'Small Animal', '40 to 94 mg/kg topically once every 12 weeks.'),
  -- Amitraz
  (31, 'Dog', 'Small Animal', 'Generalized demodicosis: whole-body dip in a 0.025 percent (250 ppm) solution every 14 days until two skin scrapings a month apart are negative; let it dry on the dog without rinsing.' || char(13, 10) ||
     'Tick control: collar, replaced every 3 months.'),
  (31, 'Cattle', 'Large Animal', 'Ticks, lice and mange mites: spray or dip at 0.025 percent (250 ppm), repeated as the label directs.'),
  (31, 'Pig', 'Large Animal', 'Mange and lice: spray at 0.05 percent (500 ppm), repeated as the label directs.'),
  -- Levamisole
  (32, 'Cattle', 'Large Animal', '8 mg/kg PO (drench, bolus or feed) once.'),
  (32, 'Sheep', 'Large Animal', '8 mg/kg PO (drench) once.'),
  (32, 'Goat', 'Large Animal', 'Extra-label: 12 mg/kg PO once.'),
  (32, 'Pig', 'Large Animal', '8 mg/kg in the drinking water or feed, as a single day of treatment.'),
  -- Piperazine
  (33, 'General', 'Small Animal', '45 to 65 mg/kg (piperazine base) PO once; repeat after 2 to 3 weeks.'),
  (33, 'General', 'Large Animal', 'Pigs and poultry: in the drinking water as a single day of treatment, at the dose on the product label; repeat after 4 weeks.'),
  -- Amprolium
  (34, 'Cattle', 'Large Animal', 'Calves, treatment: 10 mg/kg PO every 24 hours for 5 days. Prevention: 5 mg/kg PO every 24 hours for 21 days.'),
  (34, 'Poultry', 'Large Animal', 'Outbreaks: 0.012 percent (moderate) or 0.024 percent (severe) in the drinking water for 3 to 5 days, then 0.006 percent for a further 1 to 2 weeks.'),
  -- Propofol
  (35, 'Dog', 'Small Animal', 'Induction: 2 to 6 mg/kg IV, given slowly to effect (the lower part of the range after premedication).'),
  (35, 'Cat', 'Small Animal', 'Induction: 2 to 8 mg/kg IV, given slowly to effect (the lower part of the range after premedication).'),
  (35, 'General', 'Small Animal', 'Maintenance: 0.1 to 0.4 mg/kg per minute by IV infusion, or boluses of 0.5 to 1 mg/kg IV, adjusted to effect.'),
  -- Ketamine
  (36, 'Dog', 'Small Animal', 'Induction: 5 mg/kg IV with diazepam or midazolam 0.25 mg/kg IV, given to effect after premedication.' || char(13, 10) ||
     'Analgesic infusion: 0.5 mg/kg IV loading dose, then 2 to 10 mcg/kg per minute.'),
  (36, 'Cat', 'Small Animal', 'Induction: 5 mg/kg IV with diazepam or midazolam 0.25 mg/kg IV. Restraint: 5 to 10 mg/kg IM combined with a sedative and an opioid.'),
  (36, 'Horse', 'Large Animal', 'Induction after xylazine sedation (1.1 mg/kg IV): 2.2 mg/kg IV, often with diazepam 0.05 to 0.1 mg/kg IV.'),
  -- Isoflurane
  (37, 'General', 'Small Animal', 'Induction by mask or chamber: up to 5 percent in oxygen, only when IV induction is not possible. Maintenance: about 1.5 to 2.5 percent vaporizer setting, adjusted to the depth of anesthesia.'),
  (37, 'General', 'Large Animal', 'Maintenance after IV induction: about 1.5 to 3 percent vaporizer setting in oxygen, adjusted to the depth of anesthesia.'),
  -- Dexmedetomidine
  (38, 'Dog', 'Small Animal', 'Sedation and premedication: 1 to 10 mcg/kg IM or IV, the dose chosen for the depth of sedation needed (label maximum 375 mcg/m2 IV or 500 mcg/m2 IM).' || char(13, 10) ||
     'Noise aversion: oromucosal gel 125 mcg/m2 between cheek and gum.'),
  (38, 'Cat', 'Small Animal', 'Sedation and premedication: 5 to 20 mcg/kg IM (label sedation dose 40 mcg/kg IM).'),
  -- Xylazine
  (39, 'Horse', 'Large Animal', '0.5 to 1.1 mg/kg IV, or 1 to 2.2 mg/kg IM.'),
  (39, 'Cattle', 'Large Animal', 'Extra-label: 0.05 to 0.1 mg/kg IV or 0.1 to 0.2 mg/kg IM, according to the depth of sedation needed.'),
  (39, 'Dog', 'Small Animal', '1.1 mg/kg IV or 2.2 mg/kg IM or SC.'),
  (39, 'Cat', 'Small Animal', '1.1 mg/kg IM or SC. To induce vomiting: 0.44 mg/kg IM.'),
  -- Acepromazine
  (40, 'Dog', 'Small Animal', 'Premedication: 0.01 to 0.05 mg/kg IM, IV or SC (total not more than about 3 mg). Oral tranquilization: 0.5 to 2 mg/kg PO.'),
  (40, 'Cat', 'Small Animal', 'Premedication: 0.01 to 0.05 mg/kg IM, IV or SC.'),
  (40, 'Horse', 'Large Animal', '0.02 to 0.05 mg/kg IV or IM.'),
  -- Diazepam
  (41, 'Dog', 'Small Animal', 'Seizures: 0.5 to 1 mg/kg IV, repeated if needed; or 1 mg/kg rectally (2 mg/kg in dogs receiving phenobarbital).' || char(13, 10) ||
     'Co-induction: 0.2 to 0.5 mg/kg IV.'),
  (41, 'Cat', 'Small Animal', 'Seizures: 0.5 to 1 mg/kg IV, repeated if needed. Co-induction: 0.2 to 0.5 mg/kg IV.'),
  (41, 'Horse', 'Large Animal', 'Co-induction with ketamine: 0.05 to 0.1 mg/kg IV. Foals with seizures: 0.05 to 0.4 mg/kg IV.'),
  -- Butorphanol
  (42, 'General', 'Small Animal', 'Sedation and analgesia: 0.2 to 0.4 mg/kg IV, IM or SC, repeated every 1 to 2 hours as needed.'),
  (42, 'Dog', 'Small Animal', 'Cough: 0.55 mg/kg PO every 6 to 12 hours.'),
  (42, 'Horse', 'Large Animal', 'Colic pain: 0.1 mg/kg IV every 3 to 4 hours. With xylazine or detomidine for standing sedation: 0.01 to 0.04 mg/kg IV.'),
  -- Buprenorphine
  (43, 'Dog', 'Small Animal', '0.01 to 0.02 mg/kg IV, IM or SC every 6 to 8 hours.'),
  (43, 'Cat', 'Small Animal', '0.01 to 0.03 mg/kg IV, IM or buccal (into the cheek pouch) every 6 to 8 hours.' || char(13, 10) ||
     'Long-acting injection (1.8 mg/mL): 0.24 mg/kg SC once every 24 hours for up to 3 days.'),
  -- Atipamezole
  (44, 'Dog', 'Small Animal', 'IM, the same volume as the dexmedetomidine (0.5 mg/mL) or medetomidine (1 mg/mL) given: 10 or 5 times the agonist dose by weight.' || char(13, 10) ||
     'Amitraz poisoning (extra-label): 0.05 mg/kg IM, repeated after 3 to 4 hours if signs return.'),
  (44, 'Cat', 'Small Animal', 'Extra-label: IM, half the volume of the dexmedetomidine (0.5 mg/mL) given.'),
  -- Pimobendan
  (45, 'Dog', 'Small Animal', '0.25 to 0.3 mg/kg PO every 12 hours (0.5 to 0.6 mg/kg per day), about 1 hour before a meal.'),
  (45, 'Cat', 'Small Animal', 'Extra-label: 0.625 to 1.25 mg per cat PO every 12 hours.'),
  -- Enalapril
  (46, 'Dog', 'Small Animal', '0.5 mg/kg PO every 24 hours to start; heart failure usually every 12 hours.'),
  (46, 'Cat', 'Small Animal', '0.25 to 0.5 mg/kg PO every 12 to 24 hours.'),
  -- Benazepril
  (47, 'Dog', 'Small Animal', '0.25 to 0.5 mg/kg PO every 24 hours; may be increased to every 12 hours.'),
  (47, 'Cat', 'Small Animal', '0.5 to 1 mg/kg PO every 24 hours.'),
  -- Spironolactone
  (48, 'Dog', 'Small Animal', '2 mg/kg PO every 24 hours with food.'),
  (48, 'Cat', 'Small Animal', 'Extra-label: 1 to 2 mg/kg PO every 24 hours; watch for facial dermatitis.'),
  -- Digoxin
  (49, 'Dog', 'Small Animal', '0.0025 to 0.005 mg/kg PO every 12 hours, on lean body weight. Dogs over 20 kg: 0.22 mg/m2 PO every 12 hours. Adjust by serum levels.'),
  (49, 'Horse', 'Large Animal', '0.011 mg/kg PO every 12 hours, or 0.0022 mg/kg IV every 12 hours. Adjust by serum levels.'),
  -- Amlodipine
  (50, 'Cat', 'Small Animal', '0.625 mg per cat PO every 24 hours; 1.25 mg per cat when systolic pressure is 200 mmHg or higher or the response is insufficient.'),
  (50, 'Dog', 'Small Animal', '0.1 to 0.5 mg/kg PO every 24 hours, usually with an ACE inhibitor.'),
  -- Levothyroxine
  (51, 'Dog', 'Small Animal', 'Starting dose 0.02 mg/kg PO every 24 hours or every 12 hours (at most 0.8 mg per dose); adjust by post-pill total T4.' || char(13, 10) ||
     'Dogs with heart disease: start at a quarter to half of this dose and increase over several weeks.'),
  (51, 'Cat', 'Small Animal', '0.05 to 0.1 mg per cat PO every 12 to 24 hours.'),
  (51, 'Horse', 'Large Animal', 'Equine metabolic syndrome: 0.1 mg/kg PO every 24 hours (48 mg for a 500 kg horse) for 3 to 6 months, with diet and exercise; taper when stopping.'),
  -- Methimazole
  (52, 'Cat', 'Small Animal', '1.25 to 2.5 mg per cat PO every 12 hours to start; adjust in steps of 1.25 to 2.5 mg per day every 2 to 3 weeks according to total T4.' || char(13, 10) ||
     'Transdermal gel: the same dose range, applied to the inner ear flap.'),
  -- Porcine Insulin Zinc Suspension
  (53, 'Dog', 'Small Animal', 'Starting dose 0.25 to 0.5 units/kg SC every 12 hours with a meal. Adjust no more often than every 5 to 7 days, by blood glucose curves and clinical signs.'),
  (53, 'Cat', 'Small Animal', 'Starting dose 1 to 2 units per cat SC every 12 hours with or after a meal. Adjust no more often than every 5 to 7 days.'),
  -- Trilostane
  (54, 'Dog', 'Small Animal', 'Starting dose 1 to 2 mg/kg PO every 24 hours with food (lower than some labels), or 0.5 to 1 mg/kg every 12 hours; adjust by clinical signs and cortisol monitoring.'),
  -- Maropitant
  (55, 'Dog', 'Small Animal', 'Acute vomiting: 1 mg/kg SC or IV, or 2 mg/kg PO, every 24 hours for up to 5 days.' || char(13, 10) ||
     'Motion sickness: 8 mg/kg PO every 24 hours for up to 2 days, given 2 hours before travel.'),
  (55, 'Cat', 'Small Animal', '1 mg/kg SC, IV or PO every 24 hours for up to 5 days.'),
  -- Metoclopramide
  (56, 'General', 'Small Animal', 'Extra-label: 0.2 to 0.5 mg/kg PO, SC or IM every 6 to 8 hours, or 1 to 2 mg/kg per day by IV constant rate infusion.'),
  -- Omeprazole
  (57, 'General', 'Small Animal', 'Extra-label: 1 mg/kg PO every 12 hours, 30 to 60 minutes before a meal.'),
  (57, 'Horse', 'Large Animal', 'Treatment of gastric ulcers: 4 mg/kg PO every 24 hours for 4 weeks. Prevention of recurrence: 1 mg/kg PO every 24 hours.'),
  -- Famotidine
  (58, 'General', 'Small Animal', 'Extra-label: 0.5 to 1 mg/kg PO, SC or slowly IV every 12 hours.'),
  -- Sucralfate
  (59, 'Dog', 'Small Animal', 'Extra-label: 0.5 to 1 g per dog PO every 8 to 12 hours (0.5 g for small dogs, 1 g for large dogs).'),
  (59, 'Cat', 'Small Animal', 'Extra-label: 0.25 g per cat PO every 8 to 12 hours.'),
  (59, 'Horse', 'Large Animal', 'Extra-label, foals: 20 to 40 mg/kg PO every 6 to 8 hours.'),
  -- Ketoconazole
  (60, 'Dog', 'Small Animal', 'Extra-label. Malassezia dermatitis: 5 to 10 mg/kg PO every 24 hours with food, usually for 3 to 4 weeks.' || char(13, 10) ||
     'To lower the cyclosporine dose: 2.5 to 5 mg/kg PO every 24 hours, with the cyclosporine dose reduced and monitored.'),
  -- Cyclosporine
  (61, 'Dog', 'Small Animal', 'Atopic dermatitis: 5 mg/kg PO every 24 hours until controlled (about 4 weeks), then every other day or twice weekly.' || char(13, 10) ||
     'Immune-mediated disease: 5 mg/kg PO every 12 hours, adjusted by blood levels. Keratoconjunctivitis sicca: 0.2 percent ointment in the eye every 12 hours.'),
  (61, 'Cat', 'Small Animal', 'Allergic dermatitis: 7 mg/kg PO every 24 hours until controlled, then every other day or twice weekly.'),
  -- Phenobarbital
  (62, 'Dog', 'Small Animal', '2.5 to 3 mg/kg PO every 12 hours to start, adjusted by serum concentration.' || char(13, 10) ||
     'Loading in status epilepticus: 15 to 20 mg/kg IV in total, divided into doses of 3 to 5 mg/kg given over 24 hours.'),
  (62, 'Cat', 'Small Animal', '1 to 2.5 mg/kg PO every 12 hours, adjusted by serum concentration.'),
  -- Selegiline
  (63, 'Dog', 'Small Animal', 'Cognitive dysfunction: 0.5 to 1 mg/kg PO every 24 hours in the morning.' || char(13, 10) ||
     'Pituitary-dependent hyperadrenocorticism: 1 mg/kg PO every 24 hours, increased to 2 mg/kg after 2 months if the response is poor.'),
  -- Fluoxetine
  (64, 'Dog', 'Small Animal', '1 to 2 mg/kg PO every 24 hours.'),
  (64, 'Cat', 'Small Animal', 'Extra-label: 0.5 to 1 mg/kg PO every 24 hours.');
