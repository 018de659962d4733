-- Accounts.

create table DUSER (
  FID integer not null constraint PK_DUSER primary key,
  FKIND integer not null,  -- 0 participant; 5 and 6 administrator
  FMODE integer not null,
  FTIMESHIFT integer not null,
  FMODERATED integer not null,  -- 0 while the owner may still change the name
  FBANNED integer not null,
  FBANREASON varchar(80) not null,
  FATTEMPTSCOUNT integer not null,  -- this and the next two: sums over the user's problem watches
  FACCEPTSCOUNT integer not null,
  FREJECTSCOUNT integer not null,
  FPERCENTAGE integer not null,
  FPARTSCOUNT integer not null,
  FWINSCOUNT integer not null,
  FGOLDSCOUNT integer not null,
  FSILVERSCOUNT integer not null,
  FBRONZESCOUNT integer not null,
  FREGISTERED timestamp not null,
  FNAMEHSH varchar(80) not null,  -- equal for names that look alike
  FNAMEUNQ varchar(80) not null,  -- the name in upper case, for sorting
  FNAME varchar(80) not null,
  FLOGIN varchar(80) not null,
  FPASSCRYPT varchar(80) not null,
  FIPADDRESS varchar(80) not null,  -- where the current session was opened
  FROOM varchar(80) not null,
  FEMAILUNQ varchar(80) not null,
  FEMAILOWN varchar(80) not null,
  FEMAILCODE varchar(80) not null,
  FEMAILPUB varchar(80) not null,
  FUINUNQ varchar(80) not null,
  FUINOWN varchar(80) not null,
  FUINCODE varchar(80) not null,
  FUINPUB varchar(80) not null,
  FHOMEPAGE varchar(80) not null,
  FCITYRU varchar(80) not null,
  FCITYEN varchar(80) not null,
  FSTUDYPLACERU varchar(80) not null,
  FSTUDYPLACEEN varchar(80) not null,
  FBIRTHDATE varchar(80) not null,
  FSESSION varchar(16) not null,
  FANCHOR varchar(16) not null
)^

create index DUSER_EMQ_A on DUSER (FEMAILUNQ)^
create index DUSER_UIQ_A on DUSER (FUINUNQ)^
create index DUSER_NMH_A on DUSER (FNAMEHSH)^
create index DUSER_NMQ_A on DUSER (FNAMEUNQ)^
create descending index DUSER_RGD_A on DUSER (FREGISTERED)^
create descending index DUSER_ACC_D on DUSER (FACCEPTSCOUNT, FPERCENTAGE)^

-- Counters by number. Row 0 is the number of accounts, so that the user list need not count them.
create table DZEED (
  FID integer not null constraint PK_DZEED primary key,
  FVALUE integer not null
)^

create sequence GUSER_ID^
create or alter procedure GUSER_GENID returns (FID integer) as
begin
  FID = gen_id(GUSER_ID, 1);
  suspend;
end^

create or alter procedure DUSER_CREATE (IN_ID integer, IN_KIND integer, IN_MODE integer, IN_TIMESHIFT integer,
    IN_MODERATED integer, IN_BANNED integer, IN_BANREASON varchar(80), IN_REGISTERED timestamp, IN_NAMEHSH varchar(80),
    IN_NAMEUNQ varchar(80), IN_NAME varchar(80), IN_LOGIN varchar(80), IN_PASSCRYPT varchar(80),
    IN_IPADDRESS varchar(80), IN_ROOM varchar(80), IN_EMAILUNQ varchar(80), IN_EMAILOWN varchar(80),
    IN_EMAILCODE varchar(80), IN_EMAILPUB varchar(80), IN_UINUNQ varchar(80), IN_UINOWN varchar(80),
    IN_UINCODE varchar(80), IN_UINPUB varchar(80), IN_HOMEPAGE varchar(80), IN_CITYRU varchar(80),
    IN_CITYEN varchar(80), IN_STUDYPLACERU varchar(80), IN_STUDYPLACEEN varchar(80), IN_BIRTHDATE varchar(80),
    IN_SESSION varchar(16), IN_ANCHOR varchar(16)) as
begin
  insert into DUSER (FID, FKIND, FMODE, FTIMESHIFT, FMODERATED, FBANNED, FBANREASON, FATTEMPTSCOUNT, FACCEPTSCOUNT,
      FREJECTSCOUNT, FPERCENTAGE, FPARTSCOUNT, FWINSCOUNT, FGOLDSCOUNT, FSILVERSCOUNT, FBRONZESCOUNT, FREGISTERED,
      FNAMEHSH, FNAMEUNQ, FNAME, FLOGIN, FPASSCRYPT, FIPADDRESS, FROOM, FEMAILUNQ, FEMAILOWN, FEMAILCODE, FEMAILPUB,
      FUINUNQ, FUINOWN, FUINCODE, FUINPUB, FHOMEPAGE, FCITYRU, FCITYEN, FSTUDYPLACERU, FSTUDYPLACEEN, FBIRTHDATE,
      FSESSION, FANCHOR)
  values (:IN_ID, :IN_KIND, :IN_MODE, :IN_TIMESHIFT, :IN_MODERATED, :IN_BANNED, :IN_BANREASON, 0, 0, 0, 0, 0, 0, 0, 0,
      0, :IN_REGISTERED, :IN_NAMEHSH, :IN_NAMEUNQ, :IN_NAME, :IN_LOGIN, :IN_PASSCRYPT, :IN_IPADDRESS, :IN_ROOM,
      :IN_EMAILUNQ, :IN_EMAILOWN, :IN_EMAILCODE, :IN_EMAILPUB, :IN_UINUNQ, :IN_UINOWN, :IN_UINCODE, :IN_UINPUB,
      :IN_HOMEPAGE, :IN_CITYRU, :IN_CITYEN, :IN_STUDYPLACERU, :IN_STUDYPLACEEN, :IN_BIRTHDATE, :IN_SESSION, :IN_ANCHOR);
  update DZEED set FVALUE = FVALUE + 1 where FID = 0;
end^

create or alter procedure DUSER_PROPS (IN_ID integer, IN_KIND integer, IN_MODE integer, IN_TIMESHIFT integer,
    IN_MODERATED integer, IN_BANNED integer, IN_BANREASON varchar(80), IN_NAMEHSH varchar(80), IN_NAMEUNQ varchar(80),
    IN_NAME varchar(80), IN_LOGIN varchar(80), IN_PASSCRYPT varchar(80), IN_IPADDRESS varchar(80), IN_ROOM varchar(80),
    IN_EMAILUNQ varchar(80), IN_EMAILOWN varchar(80), IN_EMAILCODE varchar(80), IN_EMAILPUB varchar(80),
    IN_UINUNQ varchar(80), IN_UINOWN varchar(80), IN_UINCODE varchar(80), IN_UINPUB varchar(80),
    IN_HOMEPAGE varchar(80), IN_CITYRU varchar(80), IN_CITYEN varchar(80), IN_STUDYPLACERU varchar(80),
    IN_STUDYPLACEEN varchar(80), IN_BIRTHDATE varchar(80)) as
begin
  update DUSER set FKIND = :IN_KIND, FMODE = :IN_MODE, FTIMESHIFT = :IN_TIMESHIFT, FMODERATED = :IN_MODERATED,
      FBANNED = :IN_BANNED, FBANREASON = :IN_BANREASON, FNAMEHSH = :IN_NAMEHSH, FNAMEUNQ = :IN_NAMEUNQ,
      FNAME = :IN_NAME, FLOGIN = :IN_LOGIN, FPASSCRYPT = :IN_PASSCRYPT, FIPADDRESS = :IN_IPADDRESS, FROOM = :IN_ROOM,
      FEMAILUNQ = :IN_EMAILUNQ, FEMAILOWN = :IN_EMAILOWN, FEMAILCODE = :IN_EMAILCODE, FEMAILPUB = :IN_EMAILPUB,
      FUINUNQ = :IN_UINUNQ, FUINOWN = :IN_UINOWN, FUINCODE = :IN_UINCODE, FUINPUB = :IN_UINPUB,
      FHOMEPAGE = :IN_HOMEPAGE, FCITYRU = :IN_CITYRU, FCITYEN = :IN_CITYEN, FSTUDYPLACERU = :IN_STUDYPLACERU,
      FSTUDYPLACEEN = :IN_STUDYPLACEEN, FBIRTHDATE = :IN_BIRTHDATE
  where FID = :IN_ID;
end^

-- The user's posts keep their places in their topics, under the ancestor's name and with the given texts.
create or alter procedure DUSER_DELETE (IN_ID integer, IN_ANCESTORID integer, IN_ANCESTORINFORU varchar(80),
    IN_ANCESTORINFOEN varchar(80)) as
begin
  delete from DUSER where FID = :IN_ID;
  delete from DPROBLEMWATCH where FAUTHORID = :IN_ID;
  delete from DATTEMPT where FAUTHORID = :IN_ID;
  delete from DJUDGE where FAUTHORID = :IN_ID;
  delete from DTOPICWATCH where FAUTHORID = :IN_ID;
  update DTOPICREPLY set FAUTHORID = :IN_ANCESTORID, FINFORU = :IN_ANCESTORINFORU, FINFOEN = :IN_ANCESTORINFOEN
  where FAUTHORID = :IN_ID;
  update DZEED set FVALUE = FVALUE - 1 where FID = 0;
end^
