-- Demo drug database: information texts for the animal's owner.
-- Animal_Size 'General' texts go to every owner; Animal_Type 'General' texts go to the
-- owners of every animal type of their size class.

INSERT INTO clientInfo (DrugID, Animal_Type, Animal_Size, Client_Info) VALUES
  (1, 'General', 'General', 'Give every dose until the course is finished, even if your pet seems better.' || char(13, 10) ||
     'It can be given with or without food; food may reduce stomach upset. Shake liquid forms well, keep them in the refrigerator and discard them when the label says.'),
  (1, 'General', 'Small Animal', 'Call your veterinarian if your pet vomits repeatedly, has diarrhea, a rash, swelling of the face or difficulty breathing.'),
  (2, 'Dog', 'Small Animal', 'Give with food. Do not give any other pain or anti-inflammatory medicine, aspirin or steroid with it unless your veterinarian says so.' || char(13, 10) ||
     'Stop the medicine and call us if your dog vomits, has diarrhea or black, tarry stools, stops eating, drinks or urinates more than usual, seems unusually tired, or its gums or eyes look yellow. Your veterinarian may take blood tests during long-term use.'),
  (3, 'General', 'Small Animal', 'Give with food. Dogs usually take it in the morning and cats in the evening, unless you are told otherwise.' || char(13, 10) ||
     'Your pet may drink, urinate and eat more: leave fresh water out at all times and allow extra toilet breaks. Do not stop the medicine suddenly after a long course; we will tell you how to lower the dose. Do not give aspirin or other anti-inflammatory medicines with it.'),
  (3, 'Horse', 'Large Animal', 'Give with feed exactly as directed and do not stop suddenly after a long course. Call your veterinarian if your horse becomes lame, reluctant to move or shows heat in the feet.'),
  (4, 'General', 'Small Animal', 'Give the heartworm preventive on the same day every month, all year round unless your veterinarian advises otherwise. Make sure your pet eats the whole chewable.' || char(13, 10) ||
     'If you have a Collie, Australian Shepherd, Shetland Sheepdog or a related breed, tell your veterinarian. Call at once if your pet becomes wobbly, trembles, drools or has very large pupils.'),
  (4, 'General', 'Large Animal', 'Dose each animal by its weight. Do not use the milk or meat of treated animals before the withdrawal period on the label has passed. Keep the product and its containers away from ponds and streams: it is toxic to fish.'),
  (5, 'General', 'Small Animal', 'Your pet will urinate more, starting within an hour of a dose. Keep fresh water available at all times and allow extra toilet breaks; never restrict water.' || char(13, 10) ||
     'Count your pet''s breathing while it sleeps and call us if it is above the number we gave you, or if your pet is weak, stops eating or vomits.'),
  (5, 'General', 'Large Animal', 'Keep fresh water available. Treated horses may need to be entered as medicated under competition rules.'),
  (6, 'General', 'General', 'Your veterinarian gives this medicine by injection and may check kidney values during treatment. Keep fresh water available.' || char(13, 10) ||
     'Tell your veterinarian if your animal drinks or urinates more or less than usual, loses its balance, tilts its head or seems not to hear.'),
  (7, 'General', 'Small Animal', 'Give every dose until the course is finished, even if your pet seems better. Giving it with food can reduce stomach upset.' || char(13, 10) ||
     'Keep tablets in their packaging until use. Keep the liquid form in the refrigerator and discard it when the label says. Call us if vomiting or diarrhea continues, or if a rash or facial swelling appears.'),
  (8, 'General', 'Small Animal', 'Give every dose until the course is finished; skin infections often need several weeks of treatment. Giving it with food can reduce stomach upset.' || char(13, 10) ||
     'Call us if vomiting or diarrhea continues or if a rash appears.'),
  (9, 'General', 'General', 'Your veterinarian gives this antibiotic by injection. Report swelling at the injection site or diarrhea.'),
  (9, 'General', 'Large Animal', 'Do not use the milk or meat of treated animals before the withdrawal period on the label has passed.'),
  (10, 'General', 'Small Animal', 'Give once a day as directed. Do not give it within 2 hours of antacids, sucralfate, or calcium, iron or zinc supplements, which stop it being absorbed.' || char(13, 10) ||
     'Call your veterinarian if your pet vomits, stops eating, becomes wobbly or has a seizure.'),
  (10, 'Cat', 'Small Animal', 'Never give your cat more than prescribed. Call your veterinarian at once if your cat has large pupils, bumps into things or seems unable to see.'),
  (10, 'General', 'Large Animal', 'Do not use the milk or meat of treated animals before the withdrawal period on the label has passed.'),
  (11, 'General', 'Small Animal', 'Give with a meal to reduce stomach upset, but not with milk or dairy products, antacids, or iron or calcium supplements.' || char(13, 10) ||
     'Finish the full course. Call us if your pet vomits repeatedly, drools, has trouble swallowing or stops eating.'),
  (11, 'Cat', 'Small Animal', 'After each tablet or capsule, give your cat a little water by syringe or a small treat, so that the pill cannot stick in the throat.'),
  (12, 'General', 'Large Animal', 'Injections are given by your veterinarian or as instructed. Do not use the milk or meat of treated animals before the withdrawal period on the label has passed.' || char(13, 10) ||
     'Report swelling at an injection site, lameness, diarrhea or loss of appetite.'),
  (12, 'General', 'Small Animal', 'Eye ointment: wash your hands, gently pull down the lower eyelid and place a thin strip inside it; do not touch the eye with the tube. Call us if the eye looks more red or painful.'),
  (13, 'General', 'Small Animal', 'Give with food and keep fresh water available at all times. Finish the full course.' || char(13, 10) ||
     'Call your veterinarian if your pet''s eyes look dull, red or have a thick discharge, or if it becomes lame, feverish, develops a rash, has yellow gums or bruises easily.'),
  (13, 'Horse', 'Large Animal', 'Mix with a small amount of feed and make sure all of it is eaten. Call your veterinarian at once if your horse develops diarrhea.'),
  (14, 'General', 'Small Animal', 'Give with food. Do not crush or split the tablets for cats: they taste very bitter.' || char(13, 10) ||
     'Stop the medicine and call us if your pet becomes wobbly, has abnormal eye movements, tilts its head or has a seizure.'),
  (15, 'General', 'Small Animal', 'Give with food, and for cats follow each capsule with a little water or a treat so that it cannot stick in the throat. Finish the full course.' || char(13, 10) ||
     'Call us if your pet has severe or bloody diarrhea. Keep it away from rabbits and other pet rodents, for which it is dangerous.'),
  (16, 'General', 'Large Animal', 'Given by deep intramuscular injection. Draw back on the syringe before injecting to make sure no blood appears. Shake the bottle well and store it in the refrigerator.' || char(13, 10) ||
     'Do not use the milk or meat of treated animals before the withdrawal period has passed. Tell your veterinarian about any treated horse that is due to compete.'),
  (17, 'General', 'Small Animal', 'Give with or after food, measured exactly with the dosing syringe supplied for your pet. Do not give any other anti-inflammatory medicine, aspirin or steroid with it.' || char(13, 10) ||
     'Stop the medicine and call us if your pet vomits, has diarrhea or black stools, stops eating, drinks or urinates more than usual or seems unusually tired.'),
  (17, 'General', 'Large Animal', 'Do not combine with other anti-inflammatory drugs. Do not use the milk or meat of treated animals before the withdrawal period on the label has passed.'),
  (18, 'General', 'Small Animal', 'Give the tablet without food, or with only a small amount of food, once a day. Do not give other anti-inflammatory medicines or steroids with it.' || char(13, 10) ||
     'Call us if your pet vomits, has diarrhea or black stools, or stops eating.'),
  (19, 'General', 'Large Animal', 'Give exactly as directed. Do not combine with phenylbutazone or other anti-inflammatory drugs. Keep fresh water available.' || char(13, 10) ||
     'If your horse has colic and stays painful after treatment, call your veterinarian again: the medicine can hide worsening pain. Do not use the milk or meat of treated cattle before the withdrawal period has passed.'),
  (20, 'Horse', 'Large Animal', 'Give with feed, at the lowest dose and for the shortest time your veterinarian advises. Do not combine with flunixin or any other anti-inflammatory drug.' || char(13, 10) ||
     'Call us if your horse goes off its feed, has colic or diarrhea, develops swelling under the belly or sores in the mouth. Treated horses must never enter the human food chain. Check competition rules before events.'),
  (21, 'General', 'Small Animal', 'Your pet may drink, urinate and eat more: leave fresh water out and allow extra toilet breaks. Do not give aspirin or other anti-inflammatory medicines with it. Do not stop tablets suddenly after a long course.'),
  (21, 'General', 'Large Animal', 'Tell your veterinarian if an animal could be pregnant: this medicine can cause abortion or early calving. Do not use the milk or meat of treated animals before the withdrawal period has passed.'),
  (22, 'Dog', 'Small Animal', 'The injection protects against heartworm for 6 or 12 months, depending on the product: note the date of the next injection. Watch your dog for a day after the injection and call us at once if it has facial swelling, itching, hives, vomiting, weakness or trouble breathing.'),
  (22, 'General', 'Small Animal', 'Topical product: apply to the skin at the base of the skull. Prevent licking until it has dried, and keep children from touching the spot.'),
  (22, 'General', 'Large Animal', 'Weigh the animal and dose exactly: overdosing is dangerous in foals and small ponies. Observe the withdrawal period on the label for food animals.'),
  (23, 'General', 'Small Animal', 'Once a month, part the hair at the base of the neck in front of the shoulder blades and squeeze the whole tube onto the skin. Do not bathe your pet for 2 hours afterwards.' || char(13, 10) ||
     'Keep children and other pets from touching the spot until it is dry. Wash your hands after use.'),
  (24, 'General', 'Small Animal', 'Give with food on the same day each month, all year round unless your veterinarian advises otherwise. Your pet needs a heartworm test before starting.'),
  (25, 'General', 'Small Animal', 'Mix the granules or liquid with your pet''s food and give it for the full number of days prescribed. Pick up feces promptly to prevent reinfection.'),
  (25, 'General', 'Large Animal', 'Dose each animal by its weight. Your veterinarian may suggest a fecal egg count before and after treatment to check that it has worked. Observe the withdrawal period for food animals.'),
  (26, 'General', 'Large Animal', 'Do not treat animals that could be in early pregnancy, and keep to the intervals after removal of the male stated on the label. Weigh animals and dose by the heaviest in each group. Observe the withdrawal period.'),
  (27, 'General', 'Small Animal', 'One dose usually clears tapeworms. Flea control is needed to stop reinfection with the common flea tapeworm. Tapeworms can infect people: wash hands after handling feces.'),
  (27, 'Horse', 'Large Animal', 'Given as a paste combined with a dewormer for roundworms, usually once or twice a year as your veterinarian advises.'),
  (28, 'General', 'Small Animal', 'Give by mouth with or without food. Puppies and kittens need repeated doses every 2 to 3 weeks, and their mother should be treated at the same time. Pick up feces promptly: these worms can also infect people.'),
  (28, 'Horse', 'Large Animal', 'Dose by weight. Your veterinarian may suggest fecal egg counts to plan deworming and to check that it works.'),
  (29, 'General', 'Small Animal', 'Apply to the skin between the shoulder blades once a month. Do not bathe your pet for 48 hours before and after. Keep children from touching the spot until it is dry, and wash your hands after use.' || char(13, 10) ||
     'Never use it on rabbits. Treat every dog and cat in the household to control fleas.'),
  (30, 'General', 'Small Animal', 'One dose lasts 12 weeks: write the date of the next dose on your calendar. Give the chewable tablet with a meal. Topical: apply to the skin as shown and prevent licking until dry.' || char(13, 10) ||
     'Call us if your pet trembles, becomes wobbly or has a seizure.'),
  (31, 'Dog', 'Small Animal', 'Dips are done at the clinic or as you are shown: wear gloves, work in a well-ventilated place and do not rinse the dog afterwards. Your dog may be sleepy for a day.' || char(13, 10) ||
     'Collars: remove the collar if it is chewed and call us at once if your dog eats part of it, becomes very sleepy or wobbly, vomits or has a slow heartbeat. Never use amitraz products on cats or horses.'),
  (31, 'General', 'Large Animal', 'Wear gloves and protective clothing when mixing and applying. Observe the withdrawal period on the label. Never use on horses.'),
  (32, 'General', 'Large Animal', 'Weigh animals and dose exactly: overdose is dangerous. Observe the withdrawal period on the label. Call your veterinarian if animals drool, tremble or collapse after dosing.'),
  (33, 'General', 'General', 'Give as directed and repeat the treatment when told, because young worms migrating in the body are not killed by the first dose. Worms may be passed alive in the feces: remove them promptly.'),
  (34, 'General', 'Large Animal', 'Give for the full number of days. Keep bedding dry and clean to reduce coccidia. Call your veterinarian if calves or birds show weakness, blindness, trembling or star-gazing.'),
  (35, 'General', 'General', 'This anesthetic is given only by your veterinary team. After anesthesia keep your animal quiet, warm and supervised until it is fully alert, and offer small amounts of water and food as instructed.'),
  (36, 'General', 'General', 'This anesthetic is given only by your veterinary team. After anesthesia your animal may be unsteady or disoriented for some hours: keep it quiet, confined and supervised until fully recovered.'),
  (37, 'General', 'General', 'This inhaled anesthetic is given only by your veterinary team. After anesthesia keep your animal quiet, warm and supervised until it is fully alert, and feed it as instructed.'),
  (38, 'General', 'Small Animal', 'After sedation your pet may be sleepy, unsteady and cold for a few hours: keep it warm, quiet and supervised, and offer food only when it is fully alert.' || char(13, 10) ||
     'Noise aversion gel: wear gloves, place the dose between the cheek and gum without letting your dog swallow it, and do not feed for 15 minutes.'),
  (39, 'General', 'Large Animal', 'Sedated horses and cattle can still kick or strike without warning. Do not give feed or water until your animal is fully awake, to avoid choking.'),
  (39, 'General', 'Small Animal', 'After sedation your pet may be sleepy and unsteady for a few hours; keep it warm, quiet and supervised.'),
  (40, 'General', 'Small Animal', 'Give tablets about 30 to 60 minutes before the event. Your pet may be sleepy and wobbly and its third eyelid may show. Keep it quiet, indoors and out of heat or cold until it has recovered.' || char(13, 10) ||
     'This medicine does not relieve fear of noises such as thunderstorms or fireworks on its own; ask your veterinarian about better options.'),
  (40, 'Horse', 'Large Animal', 'Call your veterinarian if the penis of a stallion or gelding stays out of the sheath for more than a few hours after sedation.'),
  (41, 'General', 'Small Animal', 'For seizure emergencies at home, give the rectal or nasal dose exactly as you were shown, keep your hands away from the mouth, and call your veterinarian if the seizure does not stop within 5 minutes or seizures repeat.' || char(13, 10) ||
     'Your pet may be sleepy and wobbly for some hours afterwards. Keep a diary of seizures. Store the medicine locked away from children.'),
  (42, 'General', 'Small Animal', 'Your pet may be sleepy or wobbly after a dose. Cough tablets: give exactly as directed and call us if the cough worsens or your pet has trouble breathing. Store the medicine securely.'),
  (42, 'Horse', 'Large Animal', 'Given by your veterinarian. Sedated horses may still kick; do not feed until fully awake.'),
  (43, 'Cat', 'Small Animal', 'Drip the dose into your cat''s cheek pouch with the syringe provided; it is absorbed through the lining of the mouth and need not be swallowed.' || char(13, 10) ||
     'Your cat may have large pupils, purr, roll or seem euphoric; this is expected. Store the medicine locked away and return unused medicine to the clinic.'),
  (43, 'General', 'Small Animal', 'Your pet may be sleepy after a dose. Call us if it seems in pain despite the medicine, or if its breathing seems slow or shallow.'),
  (44, 'General', 'Small Animal', 'Given by your veterinarian to wake your pet from sedation. Your pet may be unsteady, excited or may vomit for a short time afterwards; keep it quiet and supervised.'),
  (45, 'General', 'Small Animal', 'Give twice a day, about one hour before meals. Do not stop the medicine unless your veterinarian tells you to.' || char(13, 10) ||
     'Count your pet''s breathing rate while it sleeps and call us if it stays above 30 breaths a minute, or if your pet coughs more, faints or becomes weak.'),
  (46, 'General', 'Small Animal', 'Give with or without food, as directed. Your veterinarian will check kidney values and potassium a week after starting.' || char(13, 10) ||
     'Call us if your pet is weak, faints, vomits or stops eating. Pregnant animals must not receive it.'),
  (47, 'General', 'Small Animal', 'Give once a day, with or without food. Your veterinarian will check kidney values, potassium and blood pressure.' || char(13, 10) ||
     'Call us if your pet is weak, faints, vomits or stops eating.'),
  (48, 'General', 'Small Animal', 'Give with food. Your veterinarian will check potassium and kidney values. Cats: tell us about any sores or scabs on the face.'),
  (49, 'General', 'General', 'Give exactly as directed, at the same times every day; blood tests will check that the dose is right.' || char(13, 10) ||
     'Stop and call your veterinarian if your animal vomits, stops eating, has diarrhea or seems weak or depressed: these can be early signs of overdose.'),
  (50, 'General', 'Small Animal', 'Give once a day; tablets may be split as directed. Your veterinarian will recheck blood pressure after about a week.' || char(13, 10) ||
     'Call us if your pet is weak or wobbly. Dogs: tell us if the gums become swollen.'),
  (51, 'General', 'Small Animal', 'Give at the same times every day, always the same way (with or without food). A blood test 4 to 6 hours after a dose checks the level. Energy improves within weeks; the coat takes a few months.' || char(13, 10) ||
     'Call us if your pet pants, is restless, drinks a lot or loses weight.'),
  (51, 'Horse', 'Large Animal', 'Use only together with the diet and exercise plan your veterinarian gives, and for the time advised.'),
  (52, 'Cat', 'Small Animal', 'Give as directed, usually twice a day. Wear gloves when handling tablets or gel and wash your hands afterwards; pregnant women should not handle this medicine. Do not split or crush tablets.' || char(13, 10) ||
     'Regular blood tests are needed. Call us if your cat vomits, stops eating, scratches its face or bruises easily.'),
  (53, 'General', 'Small Animal', 'Feed your pet, then inject under the skin as you were shown, every 12 hours. Shake the vial thoroughly and use only U-40 syringes. Keep the insulin in the refrigerator; never freeze it.' || char(13, 10) ||
     'If your pet does not eat, ask your veterinarian how much insulin to give. If it becomes weak, trembles or has a seizure, rub honey or syrup on its gums and call us at once. Never give a second dose if you are unsure whether a dose was given.'),
  (54, 'Dog', 'Small Animal', 'Give with food, usually in the morning. Wear gloves or wash your hands after handling the capsules; pregnant women should not handle them. Do not open the capsules.' || char(13, 10) ||
     'Stop the medicine and call us if your dog becomes lethargic, vomits, has diarrhea or stops eating. Regular blood tests are needed to adjust the dose.'),
  (55, 'General', 'Small Animal', 'Give the tablet with a small amount of food. For travel, give it 2 hours before the journey.' || char(13, 10) ||
     'Call us if vomiting continues despite the medicine: it treats the vomiting, not its cause.'),
  (56, 'General', 'Small Animal', 'Give 30 minutes before meals, as directed. Call us if your pet becomes restless, agitated or shows unusual movements, or if vomiting continues.'),
  (57, 'General', 'Small Animal', 'Give 30 to 60 minutes before a meal, usually twice a day. Do not crush or chew the tablets. After a long course, lower the dose gradually as advised.'),
  (57, 'Horse', 'Large Animal', 'Give the paste by mouth once a day for the full course, then the lower dose during stressful periods if advised. Keep access to forage as recommended.'),
  (58, 'General', 'Small Animal', 'Give as directed, usually twice a day. Call us if vomiting continues or you see black stools.'),
  (59, 'General', 'Small Animal', 'Give on an empty stomach, at least 2 hours after any other oral medicine. The tablet can be dissolved in a little water to make a slurry. Call us if your pet becomes constipated.'),
  (59, 'Horse', 'Large Animal', 'Give by mouth at least 2 hours after any other oral medicine.'),
  (60, 'General', 'Small Animal', 'Give with a meal. Tell your veterinarian about every other medicine your pet takes. Your veterinarian may check liver values.' || char(13, 10) ||
     'Call us if your pet vomits, stops eating, seems tired or its gums or eyes look yellow. Pregnant animals must not receive it.'),
  (61, 'General', 'Small Animal', 'Dogs: give at least 1 hour before or 2 hours after a meal. Cats: give it with or without food, as directed. Wash your hands after handling. Improvement in itching takes 2 to 4 weeks.' || char(13, 10) ||
     'Call us about vomiting or diarrhea that does not settle, swollen gums, warts or signs of infection. Tell us before any vaccination. Cats should be kept indoors and not fed raw meat.'),
  (62, 'General', 'Small Animal', 'Give at the same times every day and never stop suddenly: seizures can return. Your pet may be sleepy, wobbly, thirsty and hungry during the first weeks.' || char(13, 10) ||
     'Keep a seizure diary. Regular blood tests check the level and the liver. Store the medicine locked away.'),
  (63, 'Dog', 'Small Animal', 'Give once a day in the morning. Improvement takes several weeks. Tell your veterinarian before using any tick collar, dip or other medicine, especially behavior drugs.'),
  (64, 'General', 'Small Animal', 'Give once a day, with food if it upsets the stomach. The full effect takes about 4 weeks; continue the training plan from your veterinarian. Do not stop suddenly after long use.' || char(13, 10) ||
     'Do not use tick collars or dips containing amitraz without asking us. Call us if your pet stops eating, seems agitated or has a seizure.');
