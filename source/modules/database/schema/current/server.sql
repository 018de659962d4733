-- What belongs to the server as a whole.

-- Settings by number. One is on when its value is anything but "0".
create table DDIRECTIVE (
  FID integer not null constraint PK_DDIRECTIVE primary key,
  FNAME varchar(80) not null,
  FVALUE varchar(80) not null
)^

create or alter procedure DDIRECTIVE_PROPS (IN_ID integer, IN_NAME varchar(80), IN_VALUE varchar(80)) as
begin
  update DDIRECTIVE set FNAME = :IN_NAME, FVALUE = :IN_VALUE where FID = :IN_ID;
end^

-- The numbers drawn for the sign-up picture.
create table DNUMBER (
  FID integer not null constraint PK_DNUMBER primary key,
  FCREATED timestamp not null,
  FTRIESCOUNT integer not null,  -- fetches of the picture
  FIPADDRESS varchar(80) not null,
  FVALUE varchar(16) not null
)^

create sequence GNUMBER_ID^
create or alter procedure GNUMBER_GENID returns (FID integer) as
begin
  FID = gen_id(GNUMBER_ID, 1);
  suspend;
end^

create or alter procedure DNUMBER_CREATE (IN_ID integer, IN_CREATED timestamp, IN_IPADDRESS varchar(80),
    IN_VALUE varchar(16)) as
begin
  insert into DNUMBER (FID, FCREATED, FTRIESCOUNT, FIPADDRESS, FVALUE)
  values (:IN_ID, :IN_CREATED, 0, :IN_IPADDRESS, :IN_VALUE);
end^

-- The print queue. Printing itself, and so every change of FSTATUS, happens outside the system.
create table DPRINT (
  FID integer not null constraint PK_DPRINT primary key,
  FAUTHORID integer not null,
  FCREATED timestamp not null,
  FSTATUS integer not null,
  FSOLVERSRC blob sub_type 0 segment size 4096
)^

create index DPRINT_AID_A on DPRINT (FAUTHORID)^

create sequence GPRINT_ID^
create or alter procedure GPRINT_GENID returns (FID integer) as
begin
  FID = gen_id(GPRINT_ID, 1);
  suspend;
end^

create or alter procedure DPRINT_CREATE (IN_ID integer, IN_AUTHORID integer, IN_CREATED timestamp) as
begin
  insert into DPRINT (FID, FAUTHORID, FCREATED, FSTATUS) values (:IN_ID, :IN_AUTHORID, :IN_CREATED, 0);
end^

create or alter procedure DPRINT_PROPS (IN_ID integer, IN_STATUS integer) as
begin
  update DPRINT set FSTATUS = :IN_STATUS where FID = :IN_ID;
end^
