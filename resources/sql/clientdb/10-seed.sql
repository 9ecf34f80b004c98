-- The client database as it ships: data-model version 2, one demo client with one animal.
INSERT INTO DXOData (DataModelVersion) VALUES (2);

INSERT INTO clients (Client_ID, Name, Address1, Address2, City, State, ZIP, Day_Phone, Evening_Phone, Email)
VALUES (1, 'Demo Client', '1 Example Street', '', 'Springfield', 'IL', '62701', '555-0100', '555-0101',
        'demo.client@example.com');

INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size)
VALUES (1, 1, 'Demo Patient', 'Dog', 'Small Animal');
