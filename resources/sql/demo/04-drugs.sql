-- Demo drug database: one row per drug with its pharmacology, indications and comments.
-- Comments '' means the drug has no comments. Line breaks in texts are CR LF (char(13, 10)).
-- IDs 1 to 6 keep the IDs of the first small seed.

-- Antibiotics ------------------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (1, 'Amoxicillin',
 'Aminopenicillin (beta-lactam) antibiotic. Binds penicillin-binding proteins and blocks cross-linking of the bacterial cell wall, so growing bacteria lyse. Bactericidal and time-dependent: keeping levels above the MIC for much of the dosing interval matters more than high peaks. Active against many Gram-positive bacteria (streptococci, non-beta-lactamase staphylococci, clostridia) and some Gram-negative bacteria; destroyed by beta-lactamases, so most staphylococci and many Enterobacterales are resistant. Well absorbed orally in dogs and cats; excreted largely unchanged in urine.',
 'Infections caused by susceptible bacteria in dogs and cats: skin and soft tissue infections (wounds, abscesses), sporadic bacterial cystitis, respiratory tract infections and periodontal infections. Choose it on culture and susceptibility results where possible.',
 'Oral amoxicillin is not useful in adult horses and ruminants: absorption is poor and it disturbs the gut flora.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (6, 'Gentamicin',
 'Aminoglycoside antibiotic. Binds the 30S ribosomal subunit and causes misreading of messenger RNA; rapidly bactericidal and concentration-dependent, with a post-antibiotic effect, so one large dose a day is standard. Active against many aerobic Gram-negative bacteria (including Pseudomonas) and staphylococci; no activity against anaerobes, as uptake into the bacterium needs oxygen. Hardly absorbed from the gut, so systemic use is by injection. Distributes in extracellular fluid and is excreted unchanged by glomerular filtration; it accumulates in the cells of the renal proximal tubule and the inner ear, the basis of its toxicity.',
 'Serious Gram-negative infections (sepsis, pneumonia, peritonitis) in dogs, cats and horses where susceptibility is shown, often combined with a beta-lactam; sepsis in neonatal foals; topical eye and ear infections; intrauterine infusion in mares.',
 'Nephrotoxicity is the main limit. Keep the animal well hydrated, give once daily, check the urine for casts and protein and the serum creatinine during treatment, and measure trough levels where possible.' || char(13, 10) ||
 'Extra-label use in cattle is discouraged because residues persist in the kidneys for many months.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (7, 'Amoxicillin-Clavulanate',
 'Amoxicillin combined with clavulanic acid, an irreversible inhibitor of many bacterial beta-lactamases. Clavulanate protects amoxicillin from these enzymes, extending its spectrum to beta-lactamase-producing staphylococci (but not methicillin-resistant strains), many Gram-negative bacteria and most anaerobes. Bactericidal and time-dependent. Well absorbed orally in dogs and cats.',
 'Skin and soft tissue infections (pyoderma, wounds, abscesses), periodontal infections and urinary tract infections in dogs and cats; upper respiratory infections in cats.',
 'Doses are written as the combined amount of amoxicillin and clavulanate, 4 parts to 1 (a 62.5 mg tablet holds 50 mg amoxicillin and 12.5 mg clavulanate).' || char(13, 10) ||
 'Tablets take up moisture: keep them in their original packaging until use.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (8, 'Cephalexin',
 'First-generation cephalosporin (beta-lactam). Inhibits bacterial cell wall synthesis; bactericidal and time-dependent. Good activity against staphylococci (including most beta-lactamase producers, but not methicillin-resistant strains) and streptococci; limited Gram-negative activity and poor activity against anaerobes. Well absorbed orally; excreted mainly unchanged in urine.',
 'Superficial and deep pyoderma caused by Staphylococcus pseudintermedius in dogs; other skin, soft tissue, bone and urinary tract infections caused by susceptible bacteria in dogs and cats.',
 '');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (9, 'Ceftiofur',
 'Third-generation cephalosporin for food animals, horses and dogs. Bactericidal cell wall inhibitor, rapidly metabolized to the active desfuroylceftiofur. Active against the main bacterial causes of bovine and swine respiratory disease (Mannheimia haemolytica, Pasteurella multocida, Histophilus somni, Actinobacillus pleuropneumoniae), streptococci, Fusobacterium and many E. coli. The sodium and hydrochloride salts are given daily; the crystalline free acid is a sustained-release form that keeps effective levels for several days after one injection.',
 'Bovine respiratory disease, acute interdigital necrobacillosis (foot rot) and acute postpartum metritis in cattle; swine respiratory disease; lower respiratory tract infections caused by Streptococcus zooepidemicus in horses; urinary tract infections in dogs.',
 'In the United States extra-label use of cephalosporins in cattle, swine, chickens and turkeys is restricted: keep to the label doses, routes, durations and indications.' || char(13, 10) ||
 'Withdrawal periods differ between products and formulations: use the one on the label of the product given.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (10, 'Enrofloxacin',
 'Fluoroquinolone antibiotic. Inhibits bacterial DNA gyrase and topoisomerase IV; bactericidal and concentration-dependent, which suits once-daily dosing. Broad activity against Gram-negative bacteria (E. coli, Klebsiella, Pasteurella, some Pseudomonas), staphylococci and Mycoplasma; weak against streptococci and anaerobes. Partly metabolized to ciprofloxacin. Good tissue penetration, including prostate and bone; absorption is blocked by di- and trivalent cations.',
 'Skin, urinary tract and respiratory tract infections caused by susceptible Gram-negative bacteria and staphylococci in dogs and cats; bovine and swine respiratory disease (label products only). Keep it for infections where culture and susceptibility results support it.',
 'Fluoroquinolones are critically important antibiotics in human medicine: use them only where other drugs are unsuitable.' || char(13, 10) ||
 'In the United States extra-label use of fluoroquinolones in food animals is prohibited.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (11, 'Doxycycline',
 'Semi-synthetic tetracycline. Binds the 30S ribosomal subunit and blocks bacterial protein synthesis; bacteriostatic. Broad spectrum, including rickettsial organisms (Ehrlichia, Anaplasma, Rickettsia), Mycoplasma, Chlamydia, Bordetella, Borrelia and Wolbachia, the bacterial symbiont of heartworms. More lipid soluble than older tetracyclines, with good tissue penetration; eliminated largely through the intestine, so it can be given in kidney disease. Also inhibits matrix metalloproteinases (anti-inflammatory effect).',
 'Ehrlichiosis, anaplasmosis and Rocky Mountain spotted fever in dogs; Lyme disease; hemotropic mycoplasmosis in cats; Bordetella, Mycoplasma and Chlamydia respiratory infections in dogs and cats; part of adult heartworm treatment in dogs (to clear Wolbachia before melarsomine); periodontal disease (gel).',
 'Doxycycline hyclate tablets and capsules can lodge in the esophagus of cats and cause esophagitis and strictures: follow every dose with water or a little food, or use a liquid form.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (12, 'Oxytetracycline',
 'Tetracycline antibiotic; bacteriostatic inhibitor of protein synthesis at the 30S ribosome. Broad spectrum including Pasteurellaceae, Mycoplasma, Chlamydia, Anaplasma, Neorickettsia and spirochetes; acquired resistance is common among enteric bacteria. The long-acting 200 mg/mL formulation keeps effective levels for about 3 days after one high dose. Excreted mainly in urine; chelates calcium.',
 'Bovine respiratory disease, infectious bovine keratoconjunctivitis (pinkeye), foot rot, anaplasmosis and leptospirosis in cattle; respiratory disease and leptospirosis in swine; Potomac horse fever in horses; superficial eye infections in dogs and cats (ointment with polymyxin B).',
 'Give intravenous doses slowly: rapid injection can cause collapse. Intramuscular injections are irritant: split large volumes between sites as the label directs.' || char(13, 10) ||
 'Observe the withdrawal periods of the product used.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (13, 'Trimethoprim-Sulfadiazine',
 'Potentiated sulfonamide. Sulfadiazine blocks bacterial synthesis of dihydrofolic acid and trimethoprim blocks its reduction to tetrahydrofolic acid; the sequential block is bactericidal. Broad spectrum against many Gram-positive and Gram-negative bacteria and some protozoa (Toxoplasma, coccidia); poor activity in pus and necrotic tissue. Well absorbed orally; good levels in urine, prostate and cerebrospinal fluid.',
 'Urinary, respiratory and skin infections in dogs and cats; respiratory tract infections, wound infections and other infections caused by susceptible bacteria in horses.',
 'Doses are written as the combined amount of trimethoprim and sulfadiazine (1 part to 5 parts).' || char(13, 10) ||
 'Dogs, Doberman Pinschers in particular, can develop idiosyncratic sulfonamide reactions (fever, polyarthritis, skin lesions, liver injury, low platelets), usually within the first weeks of treatment.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (14, 'Metronidazole',
 'Nitroimidazole antibacterial and antiprotozoal. Inside anaerobic organisms it is reduced to reactive intermediates that damage DNA; bactericidal against obligate anaerobes (Bacteroides, Clostridium, Fusobacterium) and active against Giardia and Trichomonas. No useful activity against aerobic bacteria. Well absorbed orally; penetrates most tissues, abscesses and the central nervous system; metabolized in the liver.',
 'Anaerobic infections (abscesses, peritonitis, periodontal disease, osteomyelitis), giardiasis and Clostridium-associated diarrhea in dogs and cats; anaerobic infections, pleuropneumonia and colitis in horses; adjunct in hepatic encephalopathy.',
 'No veterinary product is approved in the United States. Use in food-producing animals is prohibited.' || char(13, 10) ||
 'The tablets taste bitter and cats salivate heavily if a tablet is broken; the benzoate salt (compounded) is better accepted.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (15, 'Clindamycin',
 'Lincosamide antibiotic. Binds the 50S ribosomal subunit and inhibits bacterial protein synthesis; mainly bacteriostatic. Active against Gram-positive cocci (staphylococci including many beta-lactamase producers, streptococci), most anaerobes, and the protozoa Toxoplasma gondii and Neospora caninum; aerobic Gram-negative bacteria are resistant. Well absorbed orally; concentrates in bone, skin, white cells and abscesses; metabolized by the liver.',
 'Wounds, abscesses, dental and periodontal infections, osteomyelitis and deep pyoderma caused by susceptible bacteria in dogs and cats; toxoplasmosis in cats and dogs; neosporosis in dogs.',
 'Never give to rabbits, guinea pigs, hamsters, chinchillas, horses or ruminants: it causes severe, often fatal colitis or enterotoxemia.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (16, 'Penicillin G Procaine',
 'Natural penicillin as its poorly soluble procaine salt. After intramuscular injection it is released slowly, giving lower but longer-lasting blood levels than soluble penicillin G, so it is given every 12 to 24 hours. Bactericidal, time-dependent cell wall inhibitor. Active against streptococci, non-beta-lactamase staphylococci, Clostridium, Erysipelothrix, Trueperella, Listeria and many anaerobes; most Gram-negative bacteria and beta-lactamase producers are resistant. Excreted by the kidneys.',
 'Infections caused by penicillin-sensitive bacteria in cattle, sheep, swine and horses: respiratory infections, streptococcal infections of horses, swine erysipelas, clostridial wound infections, foot rot and listeriosis.',
 'Accidental intravascular injection releases procaine into the blood: excitement, muscle tremors, collapse and sometimes death follow, most often in horses and pigs. Aspirate before injecting.' || char(13, 10) ||
 'Many infections need higher doses than the United States label dose; higher extra-label doses need much longer withdrawal periods (ask FARAD).');

-- Nonsteroidal anti-inflammatory drugs ------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (2, 'Carprofen',
 'Nonsteroidal anti-inflammatory drug (NSAID) of the propionic acid class. Inhibits cyclooxygenase with a preference for COX-2 over COX-1 in dogs, reducing prostaglandin synthesis: anti-inflammatory, analgesic and antipyretic. Well absorbed orally (over 90 percent), highly bound to plasma proteins, metabolized in the liver and excreted mainly in feces. Half-life about 8 hours in dogs; much longer and variable in cats.',
 'Pain and inflammation of osteoarthritis in dogs; control of postoperative pain after soft tissue and orthopedic surgery in dogs.',
 'Idiosyncratic liver injury occurs rarely, usually within the first weeks of treatment. Check liver and kidney values before and periodically during long-term treatment.' || char(13, 10) ||
 'Not for repeated use in cats: elimination is slow and variable.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (17, 'Meloxicam',
 'Oxicam NSAID with preferential COX-2 inhibition. Reduces prostaglandin production at inflamed sites: anti-inflammatory, analgesic and antipyretic. Well absorbed orally, highly protein bound, metabolized in the liver and excreted mainly in feces. Long half-life in dogs (about 24 hours), which allows once-daily dosing.',
 'Pain and inflammation of osteoarthritis in dogs; perioperative pain in dogs and cats; musculoskeletal pain and inflammation in horses; adjunct treatment of respiratory disease and diarrhea, and pain relief, in cattle and pigs where a product is approved.',
 'In the United States the labels for cats carry a boxed warning: repeated doses have caused acute kidney injury and death, and the injection is approved as a single dose only. Other countries approve long-term oral use in cats at a low dose.' || char(13, 10) ||
 'Measure the oral suspension with the syringe supplied, which is graduated by body weight for one species.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (18, 'Robenacoxib',
 'Coxib NSAID, a highly selective COX-2 inhibitor. Short half-life in blood (1 to 2 hours) but it stays longer at inflamed sites, so once-daily dosing is effective. Highly protein bound; cleared rapidly by the liver and excreted mainly in bile. Little COX-1 inhibition at label doses, which limits effects on platelets and the gastric lining.',
 'Pain and inflammation with orthopedic surgery, ovariohysterectomy and castration in cats; postoperative pain and inflammation after soft tissue surgery in dogs; chronic musculoskeletal pain in cats and osteoarthritis in dogs where long-term use is approved.',
 'Give tablets without food or with only a little food: a full meal reduces absorption.' || char(13, 10) ||
 'United States labels allow up to 3 days of treatment; other countries approve long-term use for chronic conditions.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (19, 'Flunixin Meglumine',
 'Nicotinic acid derivative NSAID; potent non-selective COX inhibitor. Strong analgesic effect on visceral pain and a marked anti-endotoxic effect at low doses. Onset within 2 hours of IV injection; the effect lasts up to 24 hours although the plasma half-life is only a few hours, as the drug persists in inflamed tissue.',
 'Visceral pain of colic and musculoskeletal pain and inflammation in horses; fever with bovine respiratory disease, endotoxemia, and (transdermal) pain of foot rot in cattle; fever with swine respiratory disease.',
 'Horses: give IV or orally; intramuscular injection can cause clostridial myositis. Flunixin can mask the signs of a surgical colic: reassess a horse that stays painful.' || char(13, 10) ||
 'Cattle: give IV or use the transdermal pour-on; intramuscular injection leaves injection-site residues. Violative residues have been a repeated problem: observe withdrawal periods strictly.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (20, 'Phenylbutazone',
 'Pyrazolone NSAID; non-selective COX inhibitor with strong anti-inflammatory and analgesic effects on musculoskeletal tissue. Well absorbed orally (hay feeding can delay absorption), highly protein bound, metabolized in the liver to the active oxyphenbutazone. The effect outlasts the plasma half-life, so it is given once or twice daily.',
 'Musculoskeletal pain and inflammation in horses: lameness, laminitis, osteoarthritis and soft tissue injuries.',
 'Not for animals intended for human food: residues are a risk to people (aplastic anemia). In the United States its use in female dairy cattle 20 months of age or older is prohibited; in the European Union treated horses are excluded from the food chain.' || char(13, 10) ||
 'Competition rules limit or forbid its use before events.');

-- Corticosteroids -------------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (3, 'Prednisolone',
 'Synthetic glucocorticoid of intermediate duration (biological effect 12 to 36 hours), about four times as potent as hydrocortisone as an anti-inflammatory, with some mineralocorticoid activity. Acting through intracellular glucocorticoid receptors it reduces the formation of inflammatory mediators (prostaglandins, leukotrienes, cytokines) and the migration of white cells, and at higher doses suppresses cell-mediated and humoral immunity. Suppresses the hypothalamic-pituitary-adrenal axis. Prednisolone is the active form: cats and horses convert prednisone poorly, so prednisolone is preferred in them.',
 'Allergic and inflammatory skin disease (atopic dermatitis, flea allergy), inflammatory airway disease (feline asthma, canine chronic bronchitis, equine asthma), inflammatory bowel disease, immune-mediated diseases (hemolytic anemia, thrombocytopenia, polyarthritis), glucocorticoid replacement in hypoadrenocorticism, and part of lymphoma protocols.',
 'After more than about 2 weeks of treatment, taper the dose rather than stopping suddenly, so that the adrenal glands can recover. For long-term control use the lowest effective dose, on alternate days where possible.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (21, 'Dexamethasone',
 'Long-acting synthetic glucocorticoid (biological effect 36 to 72 hours), about 25 to 30 times as potent as hydrocortisone, with almost no mineralocorticoid activity. Anti-inflammatory and immunosuppressive through the glucocorticoid receptor; strong suppression of the hypothalamic-pituitary-adrenal axis. The sodium phosphate ester is water soluble and acts quickly after IV injection.',
 'Allergic reactions (after epinephrine in anaphylaxis); inflammatory and immune-mediated disease when an injectable corticosteroid is needed; equine asthma (recurrent airway obstruction); primary ketosis in cattle; induction of parturition in cattle; low-dose dexamethasone suppression test for hyperadrenocorticism in dogs and cats.',
 'Dexamethasone does not cross-react in cortisol assays, which is why it is the drug of the suppression tests.' || char(13, 10) ||
 'In pregnant cattle, sheep and goats it can induce parturition or abortion, often followed by retained fetal membranes.');

-- Antiparasitics --------------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (4, 'Ivermectin',
 'Avermectin (macrocyclic lactone) endectocide. Binds glutamate-gated chloride channels of invertebrate nerve and muscle cells, increasing chloride entry and causing flaccid paralysis and death of nematodes and arthropods. No effect on tapeworms or flukes. Mammals lack these channels, and P-glycoprotein in the blood-brain barrier keeps the drug out of the brain; dogs with the MDR1 (ABCB1) mutation, common in Collies and related herding breeds, lack this barrier and develop neurotoxicity at doses above those for heartworm prevention. Long elimination half-life in ruminants; excreted mainly in feces.',
 'Heartworm prevention in dogs and cats (monthly); gastrointestinal nematodes, lungworms, lice and mange mites of cattle, sheep and swine; strongyles, ascarids, pinworms and bots in horses; extra-label treatment of sarcoptic and demodectic mange in dogs that do not carry the MDR1 mutation.',
 'Test dogs of herding breeds for the MDR1 (ABCB1) mutation before giving more than the heartworm-preventive dose; preventive doses are safe in these dogs.' || char(13, 10) ||
 'Ivermectin is very toxic to fish, aquatic invertebrates and dung fauna: keep products and treated animals out of waterways.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (22, 'Moxidectin',
 'Milbemycin (macrocyclic lactone) endectocide acting on glutamate-gated chloride channels like ivermectin. More lipophilic, with a longer persistence in the body, so one dose protects for longer; somewhat less dependent on P-glycoprotein, giving a wider safety margin in MDR1 dogs at label doses. No effect on tapeworms or flukes.',
 'Heartworm prevention in dogs (monthly topical with imidacloprid, or sustained-release injection every 6 or 12 months) and cats (topical); intestinal nematodes in dogs and cats (topical); strongyles including encysted small strongyle larvae, ascarids and bots in horses; gastrointestinal nematodes, lungworms, lice and mange mites in cattle and sheep.',
 'Horses: do not use in foals under 6 months or in debilitated or very thin horses; the margin between dose and toxic dose is narrower than with ivermectin, so weigh small horses and ponies.' || char(13, 10) ||
 'The sustained-release injection for dogs is given only by a veterinarian, with the owner informed of its risks.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (23, 'Selamectin',
 'Semi-synthetic avermectin applied to the skin. Absorbed into the blood and redistributed to the skin, sebaceous glands and gut, where it acts on glutamate-gated chloride channels of the parasites. Kills adult fleas and stops flea eggs hatching for a month; kills heartworm larvae, ear mites, Sarcoptes mites, chewing lice and, in cats, roundworms and hookworms.',
 'Monthly heartworm prevention and flea control in dogs and cats; treatment of ear mites and sarcoptic mange in dogs; ear mites, roundworms and hookworms in cats; control of the American dog tick on dogs.',
 'Apply to the skin at the base of the neck, in front of the shoulder blades, not onto the hair. Safe at label doses in dogs with the MDR1 mutation.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (24, 'Milbemycin Oxime',
 'Milbemycin macrocyclic lactone acting on glutamate-gated chloride channels of nematodes and arthropods. At monthly doses it kills heartworm larvae and adult hookworms, roundworms and whipworms; at higher daily doses it kills Demodex mites. Well absorbed orally.',
 'Monthly heartworm prevention in dogs and cats; hookworm, roundworm and whipworm (dogs) infections; combined with praziquantel, lufenuron or other parasiticides in broad-spectrum products; extra-label daily treatment of generalized demodicosis in dogs.',
 'Safe at preventive doses in dogs with the MDR1 mutation; the daily doses used for demodicosis can cause neurotoxicity in those dogs.' || char(13, 10) ||
 'Dogs with many circulating heartworm microfilariae can have a shock-like reaction: test for heartworm before starting.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (25, 'Fenbendazole',
 'Benzimidazole anthelmintic. Binds nematode beta-tubulin and blocks microtubule formation, so the parasite cannot take up glucose and starves; kills adults, larvae and eggs of many nematodes. Poorly absorbed, so several consecutive daily doses work better than one dose in dogs, cats and horses. Active against roundworms, hookworms, whipworms, Taenia tapeworms, lungworms and Giardia. Very wide safety margin. Metabolized to oxfendazole.',
 'Roundworms, hookworms, whipworms and Taenia tapeworms in dogs; giardiasis in dogs and cats; gastrointestinal nematodes in cats; strongyles (including encysted small strongyle larvae with the 5-day course), ascarids and pinworms in horses; gastrointestinal nematodes and lungworms in cattle, sheep and goats; roundworms and other nematodes of pigs and chickens.',
 'Resistance of small strongyles of horses, and of Haemonchus of sheep and goats, to benzimidazoles is widespread: confirm efficacy with a fecal egg count reduction test.' || char(13, 10) ||
 'Not effective against Dipylidium caninum tapeworms.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (26, 'Albendazole',
 'Benzimidazole anthelmintic; inhibits tubulin polymerization of nematodes, tapeworms and flukes. Better absorbed than fenbendazole and converted in the liver to albendazole sulfoxide, the active form. Active against gastrointestinal nematodes, lungworms, tapeworms (Moniezia) and adult liver flukes (Fasciola hepatica) of ruminants. Embryotoxic and teratogenic in early pregnancy.',
 'Gastrointestinal roundworms, lungworms, tapeworms and adult liver flukes of cattle and sheep; adult liver flukes of goats.',
 'Do not give to cattle during the first 45 days of pregnancy or for 45 days after bulls are removed, nor to ewes during the first 30 days of pregnancy or for 30 days after rams are removed.' || char(13, 10) ||
 'Avoid in dogs and cats: bone marrow suppression has been reported.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (27, 'Praziquantel',
 'Pyrazinoisoquinoline anticestodal. Raises the calcium permeability of tapeworm and fluke membranes, causing spastic paralysis and damage to the outer surface (tegument), after which the worm is digested. Active against all common tapeworms of dogs and cats (Dipylidium, Taenia, Echinococcus) and some flukes. Rapidly absorbed and metabolized by the liver.',
 'Tapeworm infections (Dipylidium caninum, Taenia spp., Echinococcus spp.) in dogs and cats; in combination products with other anthelmintics for dogs, cats and horses (Anoplocephala tapeworms of horses).',
 'Dipylidium caninum is passed on by fleas: without flea control, reinfection follows within weeks.' || char(13, 10) ||
 'Where Echinococcus multilocularis occurs, regular treatment of dogs protects people.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (28, 'Pyrantel Pamoate',
 'Tetrahydropyrimidine anthelmintic. Agonist at nematode nicotinic acetylcholine receptors, causing spastic paralysis; the paralyzed worms are passed in the feces. Poorly absorbed, so it acts mainly in the gut lumen and is very safe. Active against roundworms and hookworms, and at double dose against the equine tapeworm Anoplocephala perfoliata.',
 'Roundworms (Toxocara, Toxascaris) and hookworms (Ancylostoma, Uncinaria) in dogs and cats, including puppies and kittens from 2 to 3 weeks of age; strongyles, pinworms and ascarids in horses, and tapeworms at double dose; with ivermectin in monthly heartworm preventives for dogs.',
 'Not effective against whipworms or tapeworms of dogs and cats.' || char(13, 10) ||
 'Roundworm and hookworm larvae pass to puppies and kittens before and after birth: treat puppies every 2 weeks from 2 weeks of age and kittens from 3 weeks of age until about 8 weeks, and treat the mother at the same time.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (29, 'Fipronil',
 'Phenylpyrazole insecticide and acaricide. Blocks GABA-gated and glutamate-gated chloride channels of insects and ticks, causing hyperexcitation and death; insect channels are far more sensitive than mammalian ones. After topical application it spreads in the skin lipids and is stored in the sebaceous glands, from which it is released for about a month.',
 'Treatment and control of fleas, ticks and chewing lice on dogs and cats; part of the control of flea allergy dermatitis; combined with (S)-methoprene to stop flea eggs and larvae developing.',
 'Never use on rabbits: fipronil has caused seizures and deaths in rabbits.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (30, 'Fluralaner',
 'Isoxazoline ectoparasiticide. Inhibits GABA-gated and glutamate-gated chloride channels of insects and acarines far more strongly than those of mammals. Absorbed into the blood after oral or topical dosing; fleas and ticks die when they feed. Very long half-life (about 12 days in dogs), so one dose controls fleas and most ticks for 12 weeks. Also kills Demodex, Sarcoptes and Otodectes mites.',
 'Flea and tick infestations of dogs and cats, for 12 weeks per dose; demodicosis, sarcoptic mange and ear mites where the label includes them.',
 'Isoxazolines have been linked to neurological adverse reactions (muscle tremors, ataxia, seizures) in some dogs and cats: use with care in animals with a history of seizures.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (31, 'Amitraz',
 'Formamidine acaricide and insecticide. Acts on octopamine receptors of mites and ticks, causing hyperexcitation, detachment and death. In mammals it is an alpha-2 adrenergic agonist and a weak monoamine oxidase inhibitor, which explains its side effects: sedation, slow heart rate, low body temperature and high blood glucose.',
 'Generalized demodicosis in dogs (dip); tick control on dogs (collar); mange mites, lice and ticks of cattle and pigs (spray or dip).',
 'Isoxazolines have largely replaced amitraz dips for canine demodicosis.' || char(13, 10) ||
 'Poisoning from an eaten collar or an overdose can be reversed with atipamezole (or yohimbine); an eaten collar may also need removal from the stomach.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (32, 'Levamisole',
 'Imidazothiazole anthelmintic. Nicotinic acetylcholine receptor agonist in nematode muscle, causing spastic paralysis and expulsion. Active against adult and larval gastrointestinal nematodes and lungworms of ruminants and pigs, but not against inhibited larvae, tapeworms or flukes. Narrow safety margin: toxic signs appear at a few times the dose. Also has immunomodulating effects.',
 'Gastrointestinal roundworms and lungworms in cattle, sheep, goats and pigs.',
 'Useful against benzimidazole-resistant and some macrocyclic lactone-resistant nematodes of sheep and goats, though levamisole resistance also occurs.' || char(13, 10) ||
 'Weigh animals before dosing because of the narrow safety margin.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (33, 'Piperazine',
 'GABA agonist at nematode neuromuscular junctions: hyperpolarizes the muscle, causing flaccid paralysis, and the worms are passed alive. Active essentially against adult ascarids (and nodular worms of pigs); very safe and inexpensive.',
 'Ascarid infections of dogs, cats, horses, pigs and poultry; nodular worms (Oesophagostomum) of pigs.',
 'Kills only adult worms in the gut lumen; larvae migrating through the tissues survive, so repeat the treatment after 2 to 3 weeks (4 weeks in pigs and poultry).' || char(13, 10) ||
 'Do not combine with pyrantel, morantel or levamisole, whose action it opposes.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (34, 'Amprolium',
 'Thiamine analogue anticoccidial. Coccidia take it up in place of thiamine (vitamin B1), which blocks their carbohydrate metabolism; it acts mainly on the first-generation schizonts and is coccidiostatic. High or prolonged doses can cause thiamine deficiency in the host.',
 'Treatment and prevention of coccidiosis in calves, chickens and turkeys.',
 'Prolonged high doses in ruminants can cause polioencephalomalacia, which responds to thiamine injection. Thiamine supplements given at the same time reduce its effect.');

-- Anesthetics, sedatives and analgesics ------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (35, 'Propofol',
 'Short-acting injectable hypnotic (alkylphenol). Enhances GABA-A receptor activity to give rapid, smooth induction of anesthesia. Rapid redistribution and metabolism (liver and other tissues) give a quick recovery with little accumulation in dogs; cats conjugate phenols slowly, so repeated daily doses or long infusions can cause Heinz body anemia and slow recovery. No analgesic effect. Causes dose-dependent respiratory depression (apnea after fast injection) and vasodilation with hypotension.',
 'Induction of general anesthesia before inhalant maintenance; short procedures by repeated boluses or constant rate infusion (total intravenous anesthesia) in dogs and cats; refractory status epilepticus (infusion).',
 'Give slowly to effect. Have an endotracheal tube, oxygen and ventilation support ready.' || char(13, 10) ||
 'The emulsion without preservative supports bacterial growth: draw it up aseptically and discard an opened vial after 6 hours. Formulations with a preservative may be kept longer, as their label states.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (36, 'Ketamine',
 'Dissociative anesthetic; NMDA receptor antagonist. Produces catalepsy, amnesia and strong somatic analgesia, with preserved or increased muscle tone, open eyes and present but not protective laryngeal and pharyngeal reflexes. Indirect sympathetic stimulation usually maintains heart rate and blood pressure. Given alone it causes muscle rigidity and rough recoveries, so it is combined with a benzodiazepine or an alpha-2 agonist. At sub-anesthetic infusion doses it reduces central sensitization (wind-up). Metabolized in the liver to norketamine; cats excrete much of it unchanged in urine.',
 'Induction of anesthesia with a benzodiazepine (dogs, cats, horses) or after an alpha-2 agonist (cats, horses, ruminants); short procedures and field anesthesia of horses; chemical restraint of cats; analgesic infusion as part of multimodal pain management.',
 'Controlled substance (Schedule III in the United States): store securely and record every use.' || char(13, 10) ||
 'The eyes stay open: protect them with a lubricant.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (37, 'Isoflurane',
 'Halogenated ether inhalant anesthetic. Produces unconsciousness and immobility through several targets in the central nervous system. Low blood solubility gives a fairly rapid induction, quick changes of depth and a quick recovery. Hardly metabolized (about 0.2 percent); eliminated almost entirely through the lungs. Causes dose-dependent vasodilation and hypotension, respiratory depression and reduced cardiac output, with little sensitization of the heart to catecholamines. No analgesia after recovery. Minimum alveolar concentration (MAC) about 1.3 percent in dogs and horses and 1.6 percent in cats.',
 'Maintenance (and, where IV induction is not possible, induction by mask or chamber) of general anesthesia in all species.',
 'Use a precision vaporizer calibrated for isoflurane and active scavenging to protect staff. Premedication, analgesics and local anesthetic blocks reduce the concentration needed and so its cardiovascular depression.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (38, 'Dexmedetomidine',
 'Highly selective alpha-2 adrenergic agonist, the active enantiomer of medetomidine. Reduces norepinephrine release in the central nervous system, giving dose-dependent sedation, analgesia and muscle relaxation. Peripheral alpha-2 stimulation causes vasoconstriction with a rise in blood pressure, followed by reflex and central slowing of the heart and reduced cardiac output; also vomiting (especially in cats), reduced insulin release with high blood glucose, increased urine output and hypothermia. Fully reversible with atipamezole. Greatly reduces the doses of induction and inhalant anesthetics needed.',
 'Sedation and analgesia for examinations and minor procedures, and premedication before general anesthesia, in dogs and cats; oromucosal gel for noise aversion in dogs.',
 'For healthy animals (ASA I and II). Reduce the doses of every anesthetic that follows. Monitor heart rate, rhythm and oxygenation, and keep atipamezole at hand.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (39, 'Xylazine',
 'Alpha-2 adrenergic agonist, less selective than dexmedetomidine, giving sedation, analgesia and muscle relaxation. Onset 3 to 5 minutes after IV injection. Causes bradycardia, second-degree atrioventricular block, transient hypertension followed by hypotension, reduced gut motility, high blood glucose and increased urine output. Ruminants are about ten times more sensitive than horses. Reversible with atipamezole, tolazoline or yohimbine.',
 'Sedation, analgesia (including colic pain) and premedication in horses; sedation and restraint of cattle, sheep and goats; premedication before ketamine anesthesia.',
 'Cattle, sheep and goats need about one tenth of the horse dose. Horses can kick accurately even when they look well sedated.' || char(13, 10) ||
 'In late pregnancy in ruminants it raises uterine tone and can cause premature parturition.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (40, 'Acepromazine',
 'Phenothiazine tranquilizer. Blocks dopamine (D2) receptors in the central nervous system, calming the animal and reducing motor activity, without analgesia. Also blocks alpha-1 adrenergic receptors (vasodilation, hypotension), histamine and muscarinic receptors, and has antiemetic activity. Onset 15 to 20 minutes after IM injection; long duration (4 to 8 hours or more); no reversal agent. The response varies widely between individuals.',
 'Premedication before anesthesia, usually with an opioid, in dogs, cats and horses; tranquilization for handling and transport.',
 'Tranquilization is not relief of anxiety: a tranquilized animal may still react to noise and touch, and oral acepromazine alone is not suitable for fear of thunderstorms or fireworks.' || char(13, 10) ||
 'Dogs with the MDR1 mutation need lower doses (25 to 50 percent less). Small animal doses today are far below those printed on older labels.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (41, 'Diazepam',
 'Benzodiazepine. Enhances the effect of GABA at GABA-A receptors, giving anticonvulsant, anxiolytic, muscle-relaxant and mild sedative effects with little cardiovascular depression. Enters the brain quickly after IV injection; the anticonvulsant effect is short. Metabolized in the liver to the active nordiazepam and oxazepam. A poor sedative in healthy young animals, where given alone it can cause excitement.',
 'Emergency treatment of seizures and status epilepticus (IV, rectal or intranasal); co-induction of anesthesia with ketamine or propofol; muscle relaxation; seizures in foals.',
 'Repeated oral dosing has caused acute, often fatal liver necrosis in cats: do not use it orally in cats.' || char(13, 10) ||
 'The injection contains propylene glycol and binds to plastic: give it undiluted by slow IV injection; IM injection is painful and absorbed erratically. Controlled substance (Schedule IV in the United States).');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (42, 'Butorphanol',
 'Synthetic opioid agonist-antagonist: agonist at kappa receptors and antagonist or weak partial agonist at mu receptors. Gives mild to moderate, short-lived analgesia (about 1 to 2 hours in dogs and cats), good sedation when combined with a tranquilizer or an alpha-2 agonist, and strong suppression of the cough reflex. Ceiling effect on analgesia and respiratory depression; partly reverses full mu agonists.',
 'Sedation with acepromazine or an alpha-2 agonist for procedures and premedication; mild, short-lasting pain; colic pain in horses; non-productive cough in dogs.',
 'Not enough for moderate to severe or orthopedic pain. Controlled substance (Schedule IV in the United States).');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (43, 'Buprenorphine',
 'Partial mu opioid agonist with very high receptor affinity and slow dissociation: slow onset and long duration (6 to 8 hours), with a ceiling on analgesia and on respiratory depression. Gives mild to moderate analgesia. Well absorbed through the oral mucosa in cats, whose saliva is alkaline, which allows buccal dosing. Difficult to reverse with naloxone once bound. Metabolized in the liver.',
 'Mild to moderate perioperative and traumatic pain in cats and dogs; premedication with acepromazine or an alpha-2 agonist; postoperative pain in cats with a long-acting injectable formulation; buccal analgesia for cats at home.',
 'Because of its high affinity, a full mu agonist given soon after buprenorphine may work less well: plan the change with care if pain becomes severe. Controlled substance (Schedule III in the United States).');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (44, 'Atipamezole',
 'Selective alpha-2 adrenergic antagonist. Displaces dexmedetomidine, medetomidine and other alpha-2 agonists from their receptors and reverses their sedative, analgesic, cardiovascular and other effects, within 5 to 10 minutes of IM injection. Has little effect of its own at usual doses. Half-life about 2 to 3 hours; resedation is uncommon.',
 'Reversal of sedation and analgesia from dexmedetomidine or medetomidine in dogs, and extra-label in cats; extra-label reversal of xylazine and treatment of amitraz poisoning.',
 'Reversal also removes the analgesia of the alpha-2 agonist: give other analgesics to an animal in pain. Labeled for IM use; IV injection can cause a sudden fall in blood pressure and excitement.');

-- Cardiovascular and renal drugs ---------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (5, 'Furosemide',
 'Loop diuretic. Inhibits the sodium-potassium-2-chloride co-transporter in the thick ascending limb of the loop of Henle, causing strong excretion of sodium, chloride, potassium and water; after IV injection it also dilates veins. Onset about 5 minutes IV and within an hour orally; effect lasts about 2 hours IV and up to 6 hours orally. Acts from the tubule lumen, so the effect falls in severe kidney failure.',
 'Congestive heart failure (pulmonary edema, ascites, pleural effusion) in dogs and cats; edema of other causes, including udder edema in cattle; exercise-induced pulmonary hemorrhage in racehorses; oliguric acute kidney injury after rehydration.',
 'Give the lowest dose that controls the fluid, guided at home by the resting or sleeping respiratory rate.' || char(13, 10) ||
 'Long-term use causes low potassium, low chloride with metabolic alkalosis, and dehydration: check electrolytes and kidney values.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (45, 'Pimobendan',
 'Benzimidazole-pyridazinone inodilator. Increases contractility by sensitizing cardiac troponin C to calcium, which strengthens contraction with little increase in oxygen demand, and dilates arteries and veins by phosphodiesterase 3 inhibition. Lowers filling pressures and afterload. Well absorbed orally, best on an empty stomach; has an active metabolite; short half-life, so it is given twice daily.',
 'Congestive heart failure from myxomatous mitral valve disease or dilated cardiomyopathy in dogs; preclinical mitral valve disease with cardiomegaly (stage B2) to delay the onset of heart failure; preclinical dilated cardiomyopathy in Doberman Pinschers; extra-label in cats with heart failure.',
 'In dogs with preclinical mitral valve disease and heart enlargement, treatment delays heart failure and prolongs life (EPIC study).' || char(13, 10) ||
 'Avoid where raising contractility worsens outflow obstruction: aortic stenosis and hypertrophic obstructive cardiomyopathy.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (46, 'Enalapril',
 'Angiotensin-converting enzyme (ACE) inhibitor; a prodrug converted in the liver to enalaprilat. Blocks the formation of angiotensin II and the breakdown of bradykinin: arterial and venous dilation, less aldosterone (less sodium and water retention) and lower pressure in the glomerular capillaries, which reduces protein loss in the urine. Excreted mainly by the kidneys, so the dose is reduced in kidney failure.',
 'Congestive heart failure from mitral valve disease or dilated cardiomyopathy in dogs, with furosemide and pimobendan; protein-losing kidney disease in dogs and cats; adjunct in systemic hypertension.',
 'Check kidney values and potassium 5 to 7 days after starting or changing the dose, and periodically afterwards.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (47, 'Benazepril',
 'ACE inhibitor; a prodrug converted in the liver to benazeprilat. Reduces angiotensin II and aldosterone, dilates vessels and lowers glomerular capillary pressure and protein loss in the urine. Eliminated through both bile and kidneys, so it accumulates little in kidney failure, which suits cats with chronic kidney disease.',
 'Congestive heart failure in dogs; protein loss in the urine with chronic kidney disease in cats and dogs; adjunct in systemic hypertension.',
 'Check kidney values and potassium 5 to 7 days after starting or changing the dose, and periodically afterwards.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (48, 'Spironolactone',
 'Potassium-sparing diuretic and aldosterone receptor antagonist. Blocks aldosterone in the distal tubule and collecting duct (weak diuresis, potassium retention) and opposes the fibrosis-promoting effects of aldosterone on the heart and vessels. Slow onset (days). Metabolized in the liver to the active canrenone.',
 'Congestive heart failure from mitral valve disease in dogs, added to standard treatment (furosemide, ACE inhibitor, pimobendan); refractory ascites from liver disease.',
 'In heart failure its benefit comes mainly from aldosterone blockade, not from diuresis. Monitor potassium and kidney values, particularly when it is given with an ACE inhibitor.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (49, 'Digoxin',
 'Cardiac glycoside. Inhibits the sodium-potassium ATPase of heart muscle, raising intracellular calcium and, modestly, contractility; increases vagal tone, slowing the sinus rate and atrioventricular conduction. Today used mainly to control the ventricular rate in atrial fibrillation. Narrow therapeutic index. Eliminated mainly by the kidneys in dogs, with a half-life of about 1 to 2 days; distributes to lean tissue, so it is dosed on lean body weight. Low potassium, high calcium and kidney failure increase its toxicity.',
 'Control of the ventricular rate in atrial fibrillation and some supraventricular tachycardias in dogs and horses; adjunct in heart failure with dilated cardiomyopathy.',
 'Measure serum digoxin 7 to 10 days after starting or changing the dose, 6 to 8 hours after a dose, and aim at the low end of the therapeutic range (about 0.8 to 1.2 ng/mL in dogs).' || char(13, 10) ||
 'Dose large dogs by body surface area and reduce the dose in kidney disease.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (50, 'Amlodipine',
 'Dihydropyridine calcium channel blocker. Blocks L-type calcium channels mainly in vascular smooth muscle, dilating arterioles and lowering blood pressure with little effect on heart rate or conduction. Long half-life and gradual onset, allowing once-daily dosing. Metabolized by the liver.',
 'Systemic hypertension in cats (first choice; often with chronic kidney disease or hyperthyroidism) and in dogs (usually with an ACE inhibitor).',
 'Recheck blood pressure 7 to 10 days after starting or changing the dose, and treat the underlying disease.');

-- Endocrine drugs -------------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (51, 'Levothyroxine',
 'Synthetic thyroxine (T4), converted in the tissues to the active triiodothyronine (T3). Replaces missing thyroid hormone and restores metabolic rate and cardiac, skin and neuromuscular function. Dogs absorb less of it and clear it faster than people, so their doses per kg are much higher than human doses.',
 'Hypothyroidism in dogs; hypothyroidism in cats after treatment of hyperthyroidism, when kidney values rise; short-term aid to weight loss in horses with equine metabolic syndrome.',
 'Measure serum total T4 4 to 6 hours after a dose (post-pill), about 4 weeks after starting or changing the dose; aim at the upper part of the reference range.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (52, 'Methimazole',
 'Thioureylene antithyroid drug. Inhibits thyroid peroxidase, blocking the iodination of tyrosine and the coupling of iodotyrosines, so no new thyroid hormone is made; stored hormone is used up over 2 to 4 weeks. It neither stops the release of hormone already made nor destroys the gland: it controls hyperthyroidism but does not cure it. Concentrated in the thyroid; short plasma half-life but a longer action in the gland.',
 'Hyperthyroidism in cats: long-term control, or stabilization before radioiodine treatment or thyroidectomy.',
 'Restoring normal thyroid function lowers the glomerular filtration rate and can unmask chronic kidney disease: check kidney values together with T4 2 to 3 weeks after starting and after each change of dose.' || char(13, 10) ||
 'A transdermal gel applied to the inner ear flap suits cats that cannot be given tablets.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (53, 'Porcine Insulin Zinc Suspension',
 'Purified pork insulin as an aqueous zinc suspension of the lente type: 30 percent amorphous (faster) and 70 percent crystalline (slower) insulin. Binds insulin receptors, promotes the uptake of glucose into cells and the storage of glycogen and fat, and suppresses glucose production by the liver. Pork insulin has the same amino acid sequence as dog insulin, so antibodies are unlikely in dogs. Intermediate duration: most dogs and cats need two injections a day.',
 'Diabetes mellitus in dogs and cats.',
 'This insulin holds 40 units/mL: use only U-40 syringes or the matching pen. Shake the vial thoroughly until the suspension is evenly milky.' || char(13, 10) ||
 'Teach owners to recognize hypoglycemia (weakness, trembling, disorientation, seizures) and what to do.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (54, 'Trilostane',
 'Synthetic steroid analogue that competitively inhibits 3-beta-hydroxysteroid dehydrogenase in the adrenal cortex, reducing the production of cortisol and, to a lesser degree, aldosterone. The effect is dose dependent and reversible, peaks a few hours after a dose and wanes within 24 hours. Absorbed better with food.',
 'Pituitary-dependent and adrenal-dependent hyperadrenocorticism (Cushing syndrome) in dogs.',
 'Monitor by clinical signs and by cortisol (an ACTH stimulation test 4 to 6 hours after a dose, or a pre-dose cortisol) 10 to 14 days after starting, at 4 and 12 weeks, then every 3 months and after every dose change.' || char(13, 10) ||
 'Stop it and examine the dog if it becomes lethargic, vomits, has diarrhea or stops eating: these can be signs of cortisol deficiency.');

-- Gastrointestinal drugs --------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (55, 'Maropitant',
 'Neurokinin-1 (NK1) receptor antagonist. Blocks substance P in the vomiting center and chemoreceptor trigger zone, so it prevents vomiting from both central and peripheral causes (motion sickness, chemotherapy, opioid premedication, gastrointestinal disease). Also has some visceral analgesic effect. Metabolized by the liver; highly protein bound; a long half-life allows once-daily dosing.',
 'Prevention and treatment of acute vomiting in dogs and cats; prevention of vomiting due to motion sickness in dogs; prevention of vomiting after opioid premedication.',
 'It controls vomiting, not its cause: investigate vomiting that persists. The injection stings; giving the solution at refrigerator temperature makes it less painful.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (56, 'Metoclopramide',
 'Dopamine (D2) antagonist with central and peripheral actions, and a serotonin 5-HT4 agonist. Blocks the chemoreceptor trigger zone (an antiemetic effect, weak in cats) and increases motility of the upper gut: stronger lower esophageal sphincter tone and faster gastric emptying, without raising acid secretion. Short half-life, so it is often given by constant rate infusion. Crosses the blood-brain barrier.',
 'Vomiting and gastroesophageal reflux in dogs; delayed gastric emptying; prevention of reflux around anesthesia.',
 'Never use when gastrointestinal obstruction or perforation is possible. A weaker antiemetic than maropitant, especially in cats.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (57, 'Omeprazole',
 'Proton pump inhibitor. Irreversibly blocks the hydrogen-potassium ATPase of the gastric parietal cell, the last step of acid secretion, giving stronger and longer acid suppression than H2 antagonists. Full effect needs several days of dosing. Destroyed by acid, so oral products are enteric coated or buffered. Metabolized by the liver.',
 'Treatment and prevention of gastric ulcers in horses (equine gastric ulcer syndrome); gastric and duodenal ulcers, esophagitis and gastric hyperacidity in dogs and cats.',
 'Dogs and cats: twice-daily dosing gives the best acid control; give it before the first meal of the day. After courses longer than 3 to 4 weeks taper the dose to avoid rebound acid secretion.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (58, 'Famotidine',
 'Histamine H2 receptor antagonist. Reduces basal and stimulated acid secretion by blocking histamine at the parietal cell; weaker than proton pump inhibitors, and its effect wanes with continuous use over about 2 weeks. Unlike cimetidine it does not inhibit liver enzymes. Excreted mainly by the kidneys.',
 'Gastric and duodenal ulcers, esophagitis and uremic gastritis in dogs and cats, mainly for short courses or where a proton pump inhibitor is unsuitable.',
 'Less effective than omeprazole for acid suppression. Reduce the dose in kidney failure.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (59, 'Sucralfate',
 'Aluminum salt of sucrose octasulfate. In acid it forms a sticky paste that binds to exposed proteins at ulcer sites and shields them from acid, pepsin and bile acids; it also stimulates local prostaglandin and bicarbonate production. Very little is absorbed, so systemic effects are few, although some aluminum may be absorbed in kidney failure.',
 'Gastric and duodenal ulcers and erosions, and esophagitis (as a suspension), in dogs, cats and foals.',
 'It binds many oral drugs: give other oral medicines at least 2 hours before sucralfate. Tablets can be dissolved in a little water to make a slurry.');

-- Other drugs -------------------------------------------------------------------------

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (60, 'Ketoconazole',
 'Imidazole antifungal. Inhibits fungal cytochrome P450 14-alpha-demethylase and so the synthesis of ergosterol for the fungal cell membrane; fungistatic. Active against Malassezia, dermatophytes, Candida and some systemic fungi, though itraconazole and fluconazole have replaced it for systemic mycoses. Needs gastric acid for absorption. Also inhibits mammalian cytochrome P450 enzymes (notably CYP3A) and P-glycoprotein, slowing the elimination of many drugs, and at higher doses blocks adrenal and gonadal steroid synthesis.',
 'Malassezia dermatitis and otitis in dogs; dermatophytosis in dogs; deliberate combination with cyclosporine in dogs to lower the cyclosporine dose; topical shampoos and ear products.',
 'Poorly tolerated by cats (loss of appetite, vomiting, liver injury): prefer another azole.' || char(13, 10) ||
 'It raises the blood levels of cyclosporine and many other drugs: review every drug the animal receives.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (61, 'Cyclosporine',
 'Calcineurin inhibitor immunosuppressant. Binds cyclophilin in T lymphocytes; the complex inhibits calcineurin and so the transcription of interleukin-2 and other cytokines, suppressing T-cell activation. Also inhibits mast cells, eosinophils and cytokine release by keratinocytes, which explains its effect in allergic skin disease. Does not suppress the bone marrow. Absorption varies between animals (the microemulsion is more consistent); metabolized by CYP3A in liver and gut and carried by P-glycoprotein, so many drugs change its blood levels.',
 'Atopic dermatitis in dogs; allergic dermatitis in cats; perianal fistulas and immune-mediated diseases in dogs; keratoconjunctivitis sicca in dogs (eye ointment).',
 'The effect on itching builds up over 2 to 4 weeks; once the dermatitis is controlled the dose can often be given every other day or twice weekly.' || char(13, 10) ||
 'Cats: test for FeLV and FIV before treatment; cats that hunt or eat raw meat risk severe toxoplasmosis if first infected during treatment.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (62, 'Phenobarbital',
 'Long-acting barbiturate anticonvulsant. Enhances and prolongs GABA-A receptor chloride currents and reduces glutamate excitation, raising the seizure threshold. Well absorbed orally. Half-life in dogs about 40 to 90 hours at first, shortening during long-term use because it induces its own metabolism; steady state takes 2 to 3 weeks. A potent inducer of liver cytochrome P450 enzymes, which speeds the elimination of many other drugs.',
 'Idiopathic epilepsy and other seizure disorders in dogs and cats (long-term control); status epilepticus (IV loading) after benzodiazepines.',
 'Measure the serum concentration 2 weeks after starting or changing the dose (therapeutic range about 15 to 45 mcg/mL) and check liver values every 6 to 12 months. Do not stop it suddenly: withdrawal seizures can follow.' || char(13, 10) ||
 'No veterinary product is approved in the United States. Controlled substance (Schedule IV in the United States).');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (63, 'Selegiline',
 'Irreversible inhibitor of monoamine oxidase type B, selective at therapeutic doses. Increases dopamine and phenylethylamine activity in the brain. Metabolized in part to L-amphetamine and L-methamphetamine. Clinical improvement in cognitive dysfunction takes several weeks.',
 'Canine cognitive dysfunction syndrome; uncomplicated pituitary-dependent hyperadrenocorticism in dogs (approved in the United States, although its efficacy is limited).',
 'Combining it with other drugs that raise serotonin or with other monoamine oxidase inhibitors (amitraz included) can cause serotonin syndrome: respect the washout periods.');

INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments) VALUES (64, 'Fluoxetine',
 'Selective serotonin reuptake inhibitor (SSRI). Blocks the serotonin transporter, raising serotonin in the synapse; adaptive receptor changes over weeks produce the anxiolytic and anti-compulsive effect. Metabolized in the liver to the active norfluoxetine; both have long half-lives, so full effect takes about 4 weeks or more and the drug persists for weeks after it is stopped. Inhibits some liver enzymes.',
 'Separation anxiety in dogs, together with behavior modification; other anxiety disorders, compulsive disorders and some forms of aggression in dogs; urine marking and other anxiety-related behaviors in cats (extra-label).',
 'Always pair it with a behavior modification plan. Allow about 4 weeks before judging the effect, and taper the dose rather than stopping suddenly after long use. It can lower the seizure threshold.');
