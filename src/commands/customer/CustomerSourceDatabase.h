// The configured database a customer window reads its master tables from:
// the list the user picks it in and the one picked, shared by the
// dictionary comparison and the table editors.
#pragma once

class TQuarvoCxTreeList;
class TYClass_Database;

// The configured file and server databases, in the list.
void ListCustomerSourceDatabases(TQuarvoCxTreeList& List);

// The database of the list's selection, opened (nullptr without one). A
// source picked before is let go first when it is another.
TYClass_Database* PickCustomerSourceDatabase(TQuarvoCxTreeList& List, TYClass_Database*& Source);

// The source closed and forgotten; one the object manager shows stays open
// for it.
void ReleaseCustomerSourceDatabase(TYClass_Database*& Source);
