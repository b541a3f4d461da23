5 print "-"
15 data "f2ka?*",1
25 for i=1 to n step 2:s=s+a(i):next i
35 csave*a$
135 thn
145 contntnt
150 print "a=b=c"
160 x=a bs(1)
161 play "a"
166 line (0,0)-(10,10),1,bf
266 x=a< >b
366 X=ERL
376 console 0,24,0
381 merge "m"
481 out &h10,1
491 play
591 data "fn ab (x+1)",1
601 put @(0,0),a%
602 play "  "  "  "
612 talk "f1kon'nitiwa."
602 x=a---b
618 csave *abc
623 print a;b,c;
628 clear 300,
 638  data "a$=b$ and c<d",1
648 width 80,25:kanji 1
653 cls:end
753 consol1,2,3,4,5,6
763 run 100
773 a$="x"
873 width 40,
883 pset (a,b),3
893 a$="num_value"
898 play "(a$":cls:end
998 gosub 2418:'
1098 C
1198 bload "c",&h100
1208 a$="ｱｲ月★"
1209 LINE (0,0)
1219 print "f2ka*?"
1229 next
1230 if a) then 10
1240 pset (a,b),3
1250 data x t o 5
1260 print "zz"
1265 open "f" for input as #1
1266 if a<b<c then 20
1267 data b
1277 stop
1282 if a<b<c then 20
1292 x=time:csave "b"
1293 for i=1 to 9 step
1393 list l,a
1403 print tab
1413 cls:stop:end
1423 data 1 a
1433 on x goto 3274,376
1443 field 1,las as a$
1543 a$="right$(1,1)":read a,b$,c(1)
1643 a=
1653 x=asc(1)
1663 talk "-(a)"
1673 kanji (0,0),1,&h3441 &h3442,&h3443
 1683  print "a and b"
1783 00
play "cdefgab"
1783 talk "st_dim"
1993 open f$ as n:data 1,2,"ab",&hff,-3
1998 data "amodb",1
2098 delete
2108 a==
2208 then:get @(0,0)-(7,7),a%
2308 csave "f""f"
2408 X=ERRX:A=VAL("12")+ASC(B$)+LEN(C$)+INSTR(1,A$,"B")
2418 DATA HEX$(1)
gg
2433 play "zz"
2438 new
2448 FOR I=1 TO N STEP 2:S=S+A(I):NEXT I
2453 data "x"y
2553 cload ? "f"
2563 print #-1,a
2663 data a$+b$<c$+d
2673 put@ (0,0),a,pset
2683 FOR I=1:IF X$="Y" THEN K=K+1:GOTO 3949

2793 print a$=b$
2803 get@ (0,0)-(15,15),a$
2813 put (0,0),a
2823 a$="andit"
2923 a(1,2)=b(3)*-c+not d
2924 print a< >b
3024 data fre(0)
get @ step(0,0)-step(15,15),ab
3044 rem a remark:goto 9
3054 RESTORE 5:RUN 4N 4912
3064 line (0,0)-(10,10),1,bf
3054 on error goto 00
3174 goto 100 "a: b
3274 :
3279 a$="a--b"
play "abcde"
3380 line (0,0)-(10,10),,bf
3390 PRINT "A+1>B*2=C"
3490 screen
3500 cload*a:csave*a
3505 field #1,10 as a$,20 as b$:bload "c",&h100
3605 play "zz"
3606 talk "f1kon'nitiwa."
3706 error 5
3711 auto 1o 1o 1o 100,10
3721 print "not":play "cdefgab"
3722 paint (10,0),1,2
 3727  for i=1 to n step 2:s=s+a(i):next i
3827 DATA A$
3828 play "x(a$)":next
error 5
3843 a ff
3943 *
3944 : rem x : ' y:locate 1,2
3949 a$="kya kyu kye kyo sya syu sye syo cya cyu cye cyo nya nyu nye nyo hya hyu hye hyo mya myu mye myo "
3950 locate:renum 100,10,10
3951 if a$="then" then 10
3961 cls:end
3962 play "v=a+;"
4062 x=a--b
4072 play "a=open	 end"
4082 play "cde"
4092 if a$<b$ or c>=d then print "x" else print "y"
4097 data "lzz",1
4098 a$=""
4108 rset a$(1)=b$
4208 name"a"as"b"
4209 play "]"
4309 for i = a to b step c:palet 1,2
4319 print #-1,a
4329 data mid$(b$,2)
4339 talk "a"
4349 )
4354 on x goto 4943,4762
4364 if a then 10 "x  y":renum 100,10,10
4374 if a$<b$ or c>=d then print "x" else print "y"
4384 play "a$"
4394 on k+1 gosub 4505,3505,1443
4404 color 1,2,3
4405 xget #1,2
4505 data a=1:exec &h100
4605 dsko$(1,2,3
4615  >< b"
4625 deffnab(x)=x+y
4635 :
4640 gosub 16867:return
4645 a$="time$(0)"
4646 cload *a
4656 print "a$<>x":put @(0,0),a%
4657 
4662 print "MMLエラー[CH]":z=abs(sin(a)*cos(b))
4762 a$="a":open "f" for input as #1
4772 print #-1,a:gosub 3390:return
4782 erase a$(i)
4792 color 1,2,3
4802 clear 300
4812 data a---b
4912 進数エラー[O4C]
4913 A$="& H1F"
4923 play "a o r b"
4933 list 10-20
4943 put@ (0,0),a$
4953 on x go go go goto 4209,65080
4954 bsave "f",1,2,3
4964 ' note
4974 50 6 TALK文エラー[YY]
4984 talk "a	b":error 5
4974 ' note
4995 play "cdefgab"
5095 data "a",1
5105 palet 1,2
5115 play "peek 100"
5125 data 1 a
5135 talk "f1kon'nitiwa."
5136 PLAY "&H1EQV 2"
merge "m"
5151 bsave "f",1,2,3
5251 data (a (a (a$:read a,b$,c(1)
5252 data "peek(a)+1",1
5262 *
5272 talk$ "n (i, len(a$ (j)))"
5282 roll
5292 data "abc d",1:dim a(10),b$(3,3)
5302 進数エラー[X]:clear 300
5312 get 1,5
5302 foi=1
5332 data "sqr(1)",1
5337 palet 1,2
5347 total=tot+1:tota=2
5357 
5367 print "time$(a$)"
5377 get (0,0)-(15,15),a
5387 input #-1,a$
5397 data errx
