-- Demo drug database: interactions.
-- generalInteractionMsgs: one general text per drug that has one (never an empty text).
-- interactionsDrugToDrug: the interactions listed for DrugID with Interacting_DrugID; a
--   pair that matters from both sides is stored in both directions.
-- interactionsDrugToCategory: the interactions listed for DrugID with every drug of the
--   category. Several drugs have no interaction rows at all.

-- General interaction messages ----------------------------------------------------------

INSERT INTO generalInteractionMsgs (DrugID, DrugInteractions)
SELECT DrugID, 'Do not combine with another NSAID or with a corticosteroid: the risk of gastrointestinal ulceration and kidney injury adds up. Use with care with other drugs that are highly bound to plasma proteins, with drugs that can harm the kidneys, and with ACE inhibitors and diuretics, whose effect on kidney blood flow it can worsen.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO generalInteractionMsgs (DrugID, DrugInteractions)
SELECT DrugID, 'With NSAIDs the risk of gastrointestinal ulceration rises sharply. Potassium loss adds up with loop diuretics, which also raises the toxicity of digoxin. Corticosteroids raise blood glucose and insulin needs. Phenobarbital speeds their metabolism. Immunosuppressive doses can weaken the response to vaccines and hide the signs of infection.'
FROM drugs WHERE DrugID IN (3, 21);

INSERT INTO generalInteractionMsgs (DrugID, DrugInteractions) VALUES
  (4, 'Drugs that inhibit P-glycoprotein (ketoconazole and other azoles, cyclosporine, spinosad) can let more ivermectin into the brain and cause neurotoxicity, especially at the high doses used for mange and in dogs with the MDR1 mutation. Preventive doses are not affected to a relevant degree.'),
  (24, 'Drugs that inhibit P-glycoprotein (ketoconazole and other azoles, cyclosporine, spinosad) can raise brain exposure to milbemycin at the high daily doses used for demodicosis.'),
  (5, 'Furosemide adds to the kidney and ear toxicity of aminoglycosides. The potassium it removes raises the toxicity of digoxin, and corticosteroids add to the potassium loss. NSAIDs reduce its effect. With ACE inhibitors and other vasodilators, hypotension and azotemia are more likely.'),
  (6, 'Other nephrotoxic drugs (NSAIDs, amphotericin B, cisplatin) and loop diuretics raise its kidney and ear toxicity. It deepens neuromuscular blockade during anesthesia. Beta-lactam antibiotics inactivate it when mixed in the same syringe or bag, though the two act synergistically in the body.'),
  (10, 'Antacids, sucralfate, and calcium, iron, zinc or magnesium supplements bind it in the gut: give enrofloxacin at least 2 hours before them. It slows the elimination of theophylline. NSAIDs may add to its stimulant effect on the central nervous system.'),
  (11, 'Calcium, magnesium, aluminum, iron and zinc (antacids, supplements, sucralfate, dairy foods) bind doxycycline and reduce its absorption. Phenobarbital speeds its elimination. As a bacteriostatic drug it may blunt the effect of penicillins.'),
  (12, 'Calcium, magnesium, iron and aluminum in feed, milk replacers or antacids reduce absorption of oral forms. As a bacteriostatic drug it may blunt the effect of penicillins.'),
  (14, 'Phenobarbital speeds its metabolism; cimetidine slows it. It may increase the effect of warfarin.'),
  (15, 'It can deepen the neuromuscular blockade of muscle relaxants used in anesthesia. Do not combine with macrolides or chloramphenicol, which compete for the same ribosomal site.'),
  (31, 'Amitraz is an alpha-2 agonist and a weak monoamine oxidase inhibitor: avoid combining it with selegiline, SSRIs or tricyclic antidepressants (risk of serotonin syndrome), and expect stronger sedation and a slower heart rate with alpha-2 agonists and other sedatives.'),
  (32, 'Organophosphates, carbamates, pyrantel and other cholinergic drugs add to its toxicity. Piperazine opposes its action.'),
  (34, 'Thiamine (vitamin B1) in the diet or as a supplement reduces its effect.'),
  (40, 'Do not give within a month of organophosphate antiparasitics: their toxicity may increase. Sedation adds up with opioids, alpha-2 agonists and anesthetics, so their doses can be lowered. Metoclopramide adds to its extrapyramidal effects.'),
  (41, 'Sedation and respiratory depression add up with opioids, barbiturates and anesthetics. Drugs that inhibit liver enzymes (ketoconazole, cimetidine) prolong its effect; long-term phenobarbital shortens it.'),
  (38, 'Alpha-2 agonists greatly reduce the doses of induction drugs and inhalant anesthetics needed, and add to the sedation of opioids. Giving an anticholinergic to treat the slow heart rate can cause marked hypertension and is not routinely advised.'),
  (45, 'Few clinically relevant interactions are known. Calcium channel blockers such as verapamil and diltiazem and beta-blockers may reduce its positive inotropic effect.'),
  (49, 'Narrow therapeutic index. Low potassium (loop diuretics, corticosteroids) or high calcium raise its toxicity. Quinidine, verapamil, diltiazem, amiodarone, spironolactone and azole antifungals can raise its blood level. Beta-blockers, calcium channel blockers and alpha-2 agonists add to the slowing of heart rate and conduction.'),
  (53, 'Corticosteroids, progestins, thyroid hormone and other diseases raise insulin needs. Alpha-2 agonists briefly raise blood glucose. Beta-blockers can hide the signs of hypoglycemia.'),
  (55, 'Highly bound to plasma proteins: use with care with other highly protein-bound drugs (NSAIDs, some cardiac, anticonvulsant and behavior drugs). Metabolized by liver cytochrome P450 enzymes, so azole antifungals may raise its levels.'),
  (59, 'Sucralfate binds many oral drugs and reduces their absorption: fluoroquinolones, tetracyclines, digoxin, levothyroxine and others. Give them at least 2 hours before sucralfate.'),
  (60, 'Ketoconazole inhibits cytochrome P450 3A and P-glycoprotein, raising the blood levels of many drugs: cyclosporine, benzodiazepines, calcium channel blockers, digoxin, macrocyclic lactones and others. It needs gastric acid to be absorbed: antacids, H2 blockers and proton pump inhibitors reduce its effect. It adds to the adrenal suppression of trilostane.'),
  (62, 'Phenobarbital induces liver enzymes and speeds the elimination of many drugs: corticosteroids, cyclosporine, doxycycline, metronidazole, diazepam, levetiracetam and others; it lowers measured thyroxine. Sedation adds up with other central nervous system depressants. Liver toxicity may rise with other hepatotoxic drugs.'),
  (63, 'Do not combine with other monoamine oxidase inhibitors, amitraz, SSRIs (fluoxetine), tricyclic antidepressants (clomipramine), tramadol or meperidine: serotonin syndrome can result. Allow the washout periods when switching.'),
  (64, 'Do not combine with monoamine oxidase inhibitors (selegiline, amitraz); other drugs that raise serotonin (tramadol, tricyclic antidepressants) add to the risk of serotonin syndrome. It inhibits liver enzymes and can raise the levels of some other drugs. It can lower the seizure threshold.');

-- Drug-to-drug interactions -----------------------------------------------------------

INSERT INTO interactionsDrugToDrug (DrugID, Interacting_DrugID, Interaction_Info) VALUES
  (60, 61, 'Ketoconazole inhibits the metabolism and P-glycoprotein transport of cyclosporine and markedly raises its blood levels. The combination is used on purpose to lower the cyclosporine dose (often by about half), but only with a planned dose and monitoring; stopping ketoconazole lets cyclosporine levels fall again.'),
  (61, 60, 'Ketoconazole markedly raises cyclosporine blood levels. Review the cyclosporine dose whenever ketoconazole is started or stopped, and watch for vomiting, gingival hyperplasia and infections.'),
  (60, 41, 'Ketoconazole slows the liver metabolism of diazepam: sedation may be deeper and last longer.'),
  (41, 60, 'Ketoconazole slows the metabolism of diazepam: use lower or less frequent doses and expect longer sedation.'),
  (60, 49, 'Azole antifungals can raise digoxin levels by inhibiting P-glycoprotein. Monitor digoxin levels and watch for signs of toxicity.'),
  (49, 60, 'Ketoconazole may raise digoxin levels. Monitor the serum level and watch for reduced appetite, vomiting or arrhythmias.'),
  (60, 50, 'Ketoconazole may raise amlodipine levels (cytochrome P450 3A inhibition): watch for hypotension.'),
  (50, 60, 'Ketoconazole may raise amlodipine levels: recheck blood pressure when it is started.'),
  (60, 54, 'Both drugs inhibit adrenal steroid synthesis: the risk of cortisol deficiency adds up. Avoid the combination.'),
  (54, 60, 'Ketoconazole also inhibits adrenal steroid synthesis: giving it with trilostane adds to the risk of hypoadrenocorticism. Avoid the combination.'),
  (62, 61, 'Phenobarbital speeds the metabolism of cyclosporine and can lower its blood levels below the effective range; higher doses and level monitoring may be needed.'),
  (61, 62, 'Phenobarbital lowers cyclosporine blood levels by enzyme induction: measure levels and adjust the dose.'),
  (62, 41, 'Dogs on long-term phenobarbital clear diazepam faster: the rectal dose for seizure emergencies is doubled (2 mg/kg). Sedation adds up.'),
  (41, 62, 'Long-term phenobarbital speeds the clearance of diazepam, so higher doses are needed (rectal 2 mg/kg in dogs on phenobarbital). Sedation and respiratory depression add up.'),
  (62, 11, 'Phenobarbital speeds the elimination of doxycycline (shown in people); a higher dose or a shorter interval may be needed.'),
  (62, 14, 'Phenobarbital speeds the metabolism of metronidazole, lowering its levels.'),
  (14, 62, 'Phenobarbital speeds the metabolism of metronidazole; the metronidazole dose may need to be raised, within the limits that avoid neurotoxicity.'),
  (62, 51, 'Phenobarbital lowers total and free T4 in dogs by speeding their clearance, without necessarily causing hypothyroidism. Interpret thyroid tests with care; dogs on levothyroxine may need a higher dose.'),
  (51, 62, 'Phenobarbital lowers measured T4 and speeds its clearance: monitor post-pill T4 and adjust the levothyroxine dose.'),
  (62, 52, 'Phenobarbital may reduce the effect of methimazole in cats; monitor T4.'),
  (52, 62, 'Phenobarbital given at the same time may reduce the clinical effect of methimazole: monitor T4 and adjust the dose.'),
  (62, 3, 'Phenobarbital speeds the metabolism of prednisolone; higher corticosteroid doses may be needed. Both raise liver enzymes, which makes liver monitoring harder to interpret.'),
  (3, 62, 'Phenobarbital speeds the metabolism of prednisolone, which may need a higher dose.'),
  (21, 62, 'Phenobarbital speeds the metabolism of dexamethasone; it may also make dexamethasone suppression tests less reliable.'),
  (10, 59, 'Sucralfate binds enrofloxacin in the gut and greatly reduces its absorption. Give enrofloxacin at least 2 hours before sucralfate.'),
  (11, 59, 'The aluminum in sucralfate binds doxycycline and reduces its absorption. Give doxycycline at least 2 hours before sucralfate.'),
  (57, 60, 'By raising gastric pH, omeprazole reduces the absorption of ketoconazole, which needs acid to dissolve. Choose another antifungal or stop omeprazole.'),
  (58, 60, 'By reducing gastric acid, famotidine reduces the absorption of ketoconazole.'),
  (49, 48, 'Spironolactone can raise digoxin levels and interfere with some digoxin assays; monitor levels and clinical signs.'),
  (48, 49, 'Spironolactone may raise digoxin levels and falsely raise some digoxin assay results. Monitor digoxin levels.'),
  (5, 49, 'Furosemide causes potassium and magnesium loss, which increases the risk of digoxin toxicity. Monitor electrolytes.'),
  (49, 5, 'Low potassium caused by furosemide increases the risk of digoxin toxicity and arrhythmias. Monitor potassium and digoxin levels.'),
  (48, 54, 'Both can raise potassium: monitor it closely when spironolactone is given to a dog on trilostane.'),
  (54, 48, 'Trilostane also lowers aldosterone: with spironolactone the risk of hyperkalemia rises. Monitor potassium.'),
  (51, 53, 'Levothyroxine raises the metabolic rate and insulin needs; when thyroid treatment starts or changes, recheck glucose control.'),
  (53, 51, 'Starting or changing levothyroxine can raise insulin needs: recheck blood glucose control.'),
  (13, 51, 'Sulfonamides lower thyroid hormone levels in dogs, and long courses can cause true hypothyroidism; thyroid tests during or soon after treatment may mislead.'),
  (39, 13, 'Intravenous potentiated sulfonamides given to a horse sedated with an alpha-2 agonist (detomidine in particular) have been followed by fatal arrhythmias. Do not give them IV to sedated horses.'),
  (44, 31, 'Atipamezole reverses the alpha-2 agonist effects of amitraz (sedation, slow heart rate, low blood pressure, gut stasis) and is used to treat amitraz poisoning; repeat doses may be needed, as amitraz lasts longer.'),
  (31, 44, 'Atipamezole reverses the sedation and slow heart rate of amitraz poisoning; repeat doses may be needed.'),
  (38, 44, 'Atipamezole reverses dexmedetomidine sedation and analgesia within minutes. Plan other analgesia before reversal.'),
  (39, 44, 'Atipamezole reverses the sedation and analgesia of xylazine (extra-label).'),
  (31, 63, 'Amitraz has monoamine oxidase inhibiting activity: with selegiline serotonin syndrome and hypertensive reactions are possible. Avoid the combination.'),
  (63, 31, 'Amitraz (dips, collars) inhibits monoamine oxidase too: do not use amitraz products on dogs receiving selegiline.'),
  (31, 64, 'Amitraz inhibits monoamine oxidase: with fluoxetine there is a risk of serotonin syndrome. Avoid the combination.'),
  (64, 31, 'Amitraz inhibits monoamine oxidase: do not use amitraz dips or collars on a dog receiving fluoxetine, nor within the washout period after it.'),
  (63, 64, 'Serotonin syndrome (agitation, tremors, hyperthermia, seizures) can follow combining selegiline with fluoxetine. Do not combine; wait 14 days after selegiline and 6 weeks after fluoxetine before switching.'),
  (64, 63, 'Fluoxetine with selegiline can cause serotonin syndrome. Do not combine; wait 6 weeks after stopping fluoxetine before starting selegiline.'),
  (28, 33, 'Piperazine and pyrantel have opposite effects on worm muscle (flaccid against spastic paralysis) and cancel each other out. Do not give them together.'),
  (33, 28, 'Pyrantel and piperazine antagonize each other. Do not give them together.'),
  (28, 32, 'Pyrantel and levamisole act on the same nicotinic receptor: toxicity may add up. Avoid combining them.'),
  (32, 28, 'Pyrantel acts on the same nicotinic receptor as levamisole: toxicity may add up.'),
  (32, 33, 'Piperazine opposes the action of levamisole on worm muscle.'),
  (40, 56, 'Both block dopamine receptors: extrapyramidal signs (tremors, abnormal movements, restlessness) and sedation are more likely together.'),
  (56, 40, 'Phenothiazines such as acepromazine add to the extrapyramidal effects of metoclopramide.'),
  (42, 43, 'Combining two partial or mixed opioids gives no extra analgesia, and each can blunt the other; butorphanol partly reverses other opioids.'),
  (43, 42, 'Butorphanol can blunt the analgesia of buprenorphine and the reverse; choose one of them.');

-- Drug-to-category interactions ---------------------------------------------------------

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 5, 'An NSAID given with a corticosteroid greatly raises the risk of gastrointestinal ulceration, bleeding and perforation. Avoid the combination; when switching, allow a washout period.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 4, 'Do not give two NSAIDs together: the risk of gastrointestinal ulceration and kidney injury adds up with no gain in effect. Allow a washout period when switching from one NSAID to another.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 28, 'NSAIDs reduce the prostaglandins that support kidney blood flow when angiotensin II is blocked: with ACE inhibitors the risk of kidney injury rises, most of all in dehydrated animals, and the antihypertensive effect may fall. Monitor kidney values.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 7, 'NSAIDs reduce the effect of loop diuretics, and dehydration from the diuretic raises the risk of NSAID kidney injury.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 3, 'NSAIDs add to the nephrotoxicity of aminoglycosides.'
FROM drugs WHERE DrugID IN (2, 17, 18, 19, 20);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 4, 'A corticosteroid given with an NSAID greatly raises the risk of gastrointestinal ulceration, bleeding and perforation. Avoid the combination; when switching, allow a washout period.'
FROM drugs WHERE DrugID IN (3, 21);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 7, 'Corticosteroids and loop diuretics both increase potassium loss: monitor potassium, particularly when digoxin is given too.'
FROM drugs WHERE DrugID IN (3, 21);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 34, 'Corticosteroids cause insulin resistance and raise blood glucose: diabetic control worsens and insulin needs rise.'
FROM drugs WHERE DrugID IN (3, 21);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 30, 'Potassium loss caused by corticosteroids raises the risk of digoxin toxicity.'
FROM drugs WHERE DrugID IN (3, 21);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 7, 'ACE inhibitors are routinely combined with loop diuretics in heart failure, but hypotension and azotemia are more likely, especially at the start or after a dose increase. Monitor kidney values and electrolytes.'
FROM drugs WHERE DrugID IN (46, 47);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 29, 'ACE inhibitors with a potassium-sparing diuretic can raise potassium; the combination is common in heart failure but needs potassium and kidney monitoring.'
FROM drugs WHERE DrugID IN (46, 47);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 4, 'NSAIDs can reduce the effect of ACE inhibitors and, with them, raise the risk of kidney injury, especially in dehydrated animals.'
FROM drugs WHERE DrugID IN (46, 47);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 35, 'Trilostane also lowers aldosterone: with an ACE inhibitor the risk of hyperkalemia and hypotension rises. Monitor potassium.'
FROM drugs WHERE DrugID IN (46, 47);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info)
SELECT DrugID, 31, 'Blood pressure falls further when a calcium channel blocker is added; the combination is used on purpose in hypertension, with blood pressure checks.'
FROM drugs WHERE DrugID IN (46, 47);

INSERT INTO interactionsDrugToCategory (DrugID, Interacting_CategoryID, Interaction_Info) VALUES
  (6, 7, 'Loop diuretics, furosemide in particular, add to the kidney and ear toxicity of aminoglycosides, most of all in dehydrated animals. Avoid the combination or monitor kidney function closely.'),
  (6, 4, 'NSAIDs add to the nephrotoxicity of gentamicin, most of all in dehydrated animals.'),
  (6, 2, 'Gentamicin and penicillins act synergistically against many bacteria, but a penicillin mixed with gentamicin in one syringe or fluid bag inactivates it: give them separately.'),
  (6, 20, 'Aminoglycosides can deepen neuromuscular blockade and respiratory depression during anesthesia; give IV doses slowly.'),
  (5, 3, 'Furosemide adds to the kidney and ear toxicity of aminoglycosides, most of all in dehydrated animals.'),
  (5, 4, 'NSAIDs reduce the diuretic effect of furosemide and, with the dehydration it causes, raise the risk of kidney injury.'),
  (5, 5, 'Corticosteroids add to the potassium loss caused by furosemide.'),
  (5, 28, 'Furosemide with an ACE inhibitor is standard in heart failure, but hypotension and azotemia are more likely: monitor kidney values.'),
  (48, 28, 'Spironolactone with an ACE inhibitor can raise potassium, especially with kidney disease or potassium supplements. Monitor potassium.'),
  (48, 4, 'NSAIDs can reduce the effect of spironolactone and raise potassium and the risk of kidney injury.'),
  (49, 7, 'Low potassium and magnesium caused by loop diuretics raise the risk of digoxin toxicity.'),
  (49, 5, 'Low potassium caused by corticosteroids raises the risk of digoxin toxicity.'),
  (49, 21, 'Alpha-2 agonists add to the slowing of the heart rate and atrioventricular conduction caused by digoxin.'),
  (50, 28, 'ACE inhibitors add to the blood-pressure-lowering effect of amlodipine; the combination is used on purpose, with blood pressure checks.'),
  (54, 28, 'ACE inhibitors with trilostane raise the risk of hyperkalemia and hypotension; monitor potassium.'),
  (52, 15, 'Methimazole slows the liver metabolism of benzimidazole anthelmintics and may raise their blood levels.'),
  (53, 5, 'Corticosteroids cause insulin resistance: insulin needs rise and glucose control worsens.'),
  (53, 32, 'Thyroid hormone raises insulin needs when treatment starts or the dose changes.'),
  (53, 21, 'Alpha-2 agonists reduce insulin release and briefly raise blood glucose: glucose readings taken during sedation mislead.'),
  (60, 14, 'Ketoconazole inhibits P-glycoprotein and may raise brain exposure to ivermectin and related drugs, especially at the high doses used for mange and in dogs with the MDR1 mutation.'),
  (60, 38, 'Antacids, H2 blockers and proton pump inhibitors raise gastric pH and reduce the absorption of ketoconazole.'),
  (61, 14, 'Cyclosporine inhibits P-glycoprotein and may raise brain exposure to ivermectin and related drugs at high doses.'),
  (61, 41, 'Immunosuppression adds up: the risk of infections rises. Corticosteroids are combined with cyclosporine on purpose in some immune-mediated diseases.'),
  (62, 5, 'Phenobarbital speeds corticosteroid metabolism, reducing their effect.'),
  (59, 9, 'Sucralfate binds fluoroquinolones and greatly reduces their absorption: give them at least 2 hours before sucralfate.'),
  (59, 10, 'Sucralfate binds tetracyclines and reduces their absorption: give them at least 2 hours before sucralfate.'),
  (11, 2, 'As a bacteriostatic drug, doxycycline may blunt the bactericidal effect of penicillins; avoid the combination unless there is a clear reason.'),
  (12, 2, 'As a bacteriostatic drug, oxytetracycline may blunt the bactericidal effect of penicillins.'),
  (16, 10, 'Bacteriostatic tetracyclines may blunt the bactericidal effect of penicillin.'),
  (13, 21, 'Intravenous potentiated sulfonamides given to horses sedated with alpha-2 agonists (detomidine in particular) have caused fatal arrhythmias: do not give them IV to sedated horses.'),
  (31, 21, 'Amitraz is itself an alpha-2 agonist: sedation, slow heart rate, hypotension and high blood glucose add up.'),
  (44, 21, 'Atipamezole reverses the sedative, analgesic and cardiovascular effects of alpha-2 agonists.'),
  (63, 25, 'Meperidine and tramadol with selegiline can cause serotonin syndrome; avoid them and use other opioids with care.'),
  (64, 26, 'Fluoxetine lowers the seizure threshold and may weaken seizure control; monitor epileptic animals closely.'),
  (56, 23, 'Phenothiazines add to the extrapyramidal effects and sedation of metoclopramide.'),
  (56, 25, 'Opioids oppose the prokinetic effect of metoclopramide.'),
  (40, 25, 'Acepromazine and opioids add to each other''s sedation (neuroleptanalgesia); the combination is used on purpose, with lower doses of each.'),
  (40, 19, 'After acepromazine premedication, less induction agent is needed; give it to effect. Hypotension adds up.'),
  (38, 19, 'After dexmedetomidine, much less induction agent is needed: give it slowly to effect.'),
  (38, 20, 'Dexmedetomidine greatly reduces the inhalant concentration needed; reduce the vaporizer setting.'),
  (38, 25, 'Opioids and dexmedetomidine act synergistically on sedation and analgesia; lower doses of both are used.'),
  (39, 19, 'After xylazine, much less induction agent is needed; xylazine is the usual sedative before ketamine induction in horses.'),
  (35, 21, 'Alpha-2 agonists greatly reduce the dose of propofol needed: give it slowly to effect.'),
  (35, 24, 'Benzodiazepine co-induction reduces the dose of propofol needed.'),
  (35, 25, 'Opioids add to the respiratory depression of propofol and reduce the dose needed.'),
  (36, 24, 'Benzodiazepines are combined with ketamine on purpose: they prevent its muscle rigidity and smooth recovery.'),
  (36, 21, 'Alpha-2 agonists are combined with ketamine on purpose for muscle relaxation and sedation; the cardiovascular effects of the alpha-2 agonist dominate.'),
  (37, 21, 'Alpha-2 agonists greatly reduce the isoflurane concentration needed.'),
  (37, 25, 'Opioids reduce the isoflurane concentration needed and add to respiratory depression.'),
  (37, 3, 'Aminoglycosides can deepen neuromuscular blockade and respiratory depression under anesthesia.'),
  (41, 25, 'Opioids add to the sedation and respiratory depression of diazepam.'),
  (41, 19, 'Diazepam co-induction reduces the dose of injectable anesthetic needed; sedation and respiratory depression add up.'),
  (42, 21, 'Butorphanol and alpha-2 agonists act synergistically: the combination gives deep standing sedation, so lower doses are used.'),
  (42, 23, 'Butorphanol with acepromazine gives good sedation for procedures; hypotension from acepromazine remains.');
